/*
 * Tests the particle shapes: each kind reads from its data form, draws random points in its own
 * range with a fixed number of generator draws, writes back the same form, and encodes and decodes
 * its editor fields through ShapeFactory. A static table of ShapeCase entries feeds a
 * parameterised suite, and readShape wraps a kind's form in the shape wrapper before
 * ShapeFactory::create reads it. Unknown wrappers, tags and versions are fatal. The last two tests
 * cover PositionFromShapeParticleModifier, which draws from its emitter's generator and nests a
 * shape form inside its own two forms.
 */
#include "ParticleTestKit.h"

#include "shared/particle/BoxShape.h"
#include "shared/particle/CircleShape.h"
#include "shared/particle/LineShape.h"
#include "shared/particle/ParticleEmitter.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/particle/PositionFromShapeParticleModifier.h"
#include "shared/particle/ShapeFactory.h"
#include "shared/particle/SphereShape.h"

#include "shared/data/DataEncoder.h"
#include "shared/random/RandomGenerator.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace ParticleTestKit;

namespace ShapeTestNamespace
{
	// Tolerance for derived coordinates and radii; a radius of 1 accepts up to 1.0001.
	float const cms_epsilon = 0.0001f;

	std::shared_ptr<Shape> readShape(DataFileBuilder const & kind)
	{
		// The kind's form alone is not what ShapeFactory::create expects: it gets the
		// ParticleFiles::shape wrapper around it, read through the test kit's readForm.
		return readForm(ParticleFiles::shape(kind), [](DataFileReadInterface & reader) { return ShapeFactory::create(reader); });
	}

	// How far the point lies from the axis through the centre along the direction.
	float distanceFromAxis(Vector const & point, Vector const & center, Vector const & direction)
	{
		// Removing the offset's projection onto the direction leaves its perpendicular part, so
		// direction must be unit length. Example: point (3,5,4), centre (0,5,0), unitY gives
		// offset (3,0,4), projection 0, distance 5.
		Vector const offset = point - center;
		return (offset - direction * offset.dot(direction)).magnitude();
	}

	// One parameterised case: name is the test name and what PrintTo shows, file is the unwrapped
	// kind form, and typeName is the expected getTypeName.
	struct ShapeCase
	{
		char const * name;
		DataFileBuilder file;
		char const * typeName;
		// Random draws per point.
		int draws;
		// True when the point lies where the shape may put it.
		std::function<bool(Vector const &)> inRange;
	};

	// Lets gtest print a failing case by its name rather than by its bytes.
	void PrintTo(ShapeCase const & entry, std::ostream * const stream)
	{
		*stream << entry.name;
	}

	std::vector<ShapeCase> const & getShapeCases()
	{
		// Built on first call and kept for the process, so ValuesIn and the name generator read
		// the same table. In the box cases the point ranges are centre plus or minus each axis:
		// centre (1,1,1) with right (2,0,0) gives x in [-1,3]. A zero axis still costs a draw, so
		// a box always takes 3. The circle up (0,2,0) is normalised before the ring is placed
		// around it.
		static std::vector<ShapeCase> const cases{
			{"sphereOfRadiiZeroIsItsCentre", ParticleFiles::sphere(Vector(1.0f, 2.0f, 3.0f), 0.0f, 0.0f), "Sphere", 1,
				[](Vector const & p) { return p == Vector(1.0f, 2.0f, 3.0f); }},
			{"sphereOfRadiiZeroAndOneFillsTheBall", ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f), "Sphere", 3,
				[](Vector const & p) { return p.magnitude() <= 1.0f + cms_epsilon; }},
			{"sphereShellLiesBetweenItsRadii", ParticleFiles::sphere(Vector(0.0f, 5.0f, 0.0f), 2.0f, 3.0f), "Sphere", 3,
				[](Vector const & p) { float const r = (p - Vector(0.0f, 5.0f, 0.0f)).magnitude(); return r >= 2.0f - cms_epsilon && r <= 3.0f + cms_epsilon; }},
			{"boxWithOneAxisIsASegment", ParticleFiles::box(Vector(1.0f, 1.0f, 1.0f), Vector::zero, Vector(2.0f, 0.0f, 0.0f), Vector::zero), "Box", 3,
				[](Vector const & p) { return p.y == 1.0f && p.z == 1.0f && p.x >= -1.0f && p.x <= 3.0f; }},
			{"boxFillsItsParallelepiped", ParticleFiles::box(Vector::zero, Vector(0.0f, 1.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 0.5f)), "Box", 3,
				[](Vector const & p) { return std::fabs(p.x) <= 1.0f && std::fabs(p.y) <= 1.0f && std::fabs(p.z) <= 0.5f; }},
			{"lineStaysOnItsSegment", ParticleFiles::line(Vector(0.0f, 0.0f, 0.0f), Vector(2.0f, 4.0f, 0.0f)), "Line", 1,
				[](Vector const & p) { return std::fabs(p.y - 2.0f * p.x) < cms_epsilon && p.z == 0.0f && p.x >= 0.0f && p.x <= 2.0f; }},
			{"circleWithALongUpLiesInTheXzPlane", ParticleFiles::circle(Vector(0.0f, 5.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f), 1.0f, 2.0f), "Circle", 2,
				[](Vector const & p) { float const r = distanceFromAxis(p, Vector(0.0f, 5.0f, 0.0f), Vector::unitY); return std::fabs(p.y - 5.0f) < cms_epsilon && r >= 1.0f - cms_epsilon && r <= 2.0f + cms_epsilon; }},
			// Turned like an upward ring, mirrored: on the ring, not at the centre.
			{"circleFacingDownLiesOnItsRing", ParticleFiles::circle(Vector::zero, Vector(0.0f, -1.0f, 0.0f), 1.0f, 1.0f), "Circle", 2,
				[](Vector const & p) { return std::fabs(p.y) < cms_epsilon && std::fabs(distanceFromAxis(p, Vector::zero, Vector::unitY) - 1.0f) < cms_epsilon; }},
			{"circleFacingXLiesInTheYzPlane", ParticleFiles::circle(Vector::zero, Vector(3.0f, 0.0f, 0.0f), 0.5f, 0.5f), "Circle", 2,
				[](Vector const & p) { return std::fabs(p.x) < cms_epsilon && std::fabs(distanceFromAxis(p, Vector::zero, Vector::unitX) - 0.5f) < cms_epsilon; }},
		};
		return cases;
	}

	// Joins the kit fixture with the case parameter.
	class ShapeCaseTest : public ParticleKindTest, public ::testing::WithParamInterface<ShapeCase>
	{
	};
}

using namespace ShapeTestNamespace;

// Each point takes the kind's draws from the shared generator, in the kind's range.
TEST_P(ShapeCaseTest, pointsTakeTheKindsDrawsAndStayInItsRange)
{
	ShapeCase const & entry = GetParam();
	std::shared_ptr<Shape> const shape = readShape(entry.file);
	ASSERT_TRUE(shape);
	EXPECT_STREQ(shape->getTypeName(), entry.typeName);

	// Two generators on one seed: counter is advanced by exactly the case's draw count, so equal
	// seeds afterwards show getRandomPoint took that many draws, no more and no fewer.
	RandomGenerator generator(1234);
	RandomGenerator counter(1234);
	bool anyAwayFromTheCentre = false;
	// 200 points, each checked against the case's range predicate.
	for (int i = 0; i < 200; ++i)
	{
		Vector const point = shape->getRandomPoint(generator);
		for (int draw = 0; draw < entry.draws; ++draw)
			static_cast<void>(counter.randomUnit());
		ASSERT_EQ(generator.getSeed(), counter.getSeed()) << "point " << i;
		EXPECT_TRUE(entry.inRange(point)) << "point " << i << ": " << point.x << ", " << point.y << ", " << point.z;
		// Records whether any point lands more than 0.1 from the origin; the zero-radius sphere is
		// exempted by name below.
		anyAwayFromTheCentre = anyAwayFromTheCentre || point.magnitude() > 0.1f;
	}
	EXPECT_TRUE(anyAwayFromTheCentre || std::string(entry.name) == "sphereOfRadiiZeroIsItsCentre");

	// The copy draws the same points.
	std::shared_ptr<Shape> const copy = shape->clone();
	// Equal seeds for the original and the clone, so equal first points show the clone draws from
	// the same fields.
	RandomGenerator first(99);
	RandomGenerator second(99);
	EXPECT_EQ(shape->getRandomPoint(first), copy->getRandomPoint(second));
}

// Test names come from ShapeCase::name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Kinds, ShapeCaseTest, ::testing::ValuesIn(getShapeCases()),
	[](::testing::TestParamInfo<ShapeCase> const & testCase) { return std::string(testCase.param.name); });

// Each of the four kinds, read and then written by ShapeFactory::write, must give XML equal to the
// hand-built wrapped form.
TEST_F(ParticleKindTest, aShapeWrittenGivesTheFormsWrittenByHand)
{
	DataFileBuilder const kinds[] = {
		ParticleFiles::box(Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 2.0f, 0.0f), Vector(0.5f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 4.0f)),
		ParticleFiles::circle(Vector(1.0f, 0.0f, -1.0f), Vector(0.0f, 0.0f, 1.0f), 0.25f, 2.0f),
		ParticleFiles::line(Vector(-3.0f, 0.0f, 0.0f), Vector(0.0f, 7.0f, 0.0f)),
		ParticleFiles::sphere(Vector(0.0f, 1.0f, 0.0f), 0.5f, 1.5f),
	};
	for (DataFileBuilder const & kind : kinds)
	{
		DataFileBuilder const file = ParticleFiles::shape(kind);
		std::shared_ptr<Shape> const shape = readShape(kind);
		EXPECT_EQ(written([&](DataFileWriteInterface & writer) { ShapeFactory::write(*shape, writer); }).toXml(), file.toXml());
	}

	// Only the circle's axes are derived: a long up is stored normalised.
	std::shared_ptr<Shape> const circle = readShape(ParticleFiles::circle(Vector::zero, Vector(0.0f, 2.0f, 0.0f), 1.0f, 1.0f));
	// A circle read with up (0,2,0) is written with up (0,1,0); for the other kinds what is read
	// is what is written.
	EXPECT_EQ(written([&](DataFileWriteInterface & writer) { ShapeFactory::write(*circle, writer); }).toXml(), ParticleFiles::shape(ParticleFiles::circle(Vector::zero, Vector(0.0f, 1.0f, 0.0f), 1.0f, 1.0f)).toXml());
}

TEST_F(ParticleKindTest, anUnknownShapeOrVersionIsFatal)
{
	// The fifth circle argument sets the version tag; "0000" is not a circle version, and the
	// fatal names the file and the tag.
	EXPECT_FATAL(readShape(ParticleFiles::circle(Vector::zero, Vector::unitY, 1.0f, 1.0f, "0000")), "[test/form.iff] unknown version tag 0000");

	DataFileBuilder torus;
	// TRSH is bound to no shape kind, so the factory reports the unknown binding.
	torus.form("TRSH").chunk("0000").f32(1.0f).end().end();
	EXPECT_FATAL(readShape(torus), "ShapeFactory: found file test/form.iff with unknown tag binding TRSH");

	DataFileBuilder wrongWrapper;
	// The shape wrapper itself checks its version: a SHAP form with version 0001 is fatal before
	// the line inside is read.
	wrongWrapper.form("SHAP").form("0001").append(ParticleFiles::line(Vector::zero, Vector::unitX)).end().end();
	EXPECT_FATAL(readForm(wrongWrapper, [](DataFileReadInterface & reader) { return ShapeFactory::create(reader); }), "unknown version tag 0001");
}

TEST_F(ParticleKindTest, theEditorChoosesAmongTheRegisteredShapesInTagOrder)
{
	// getNames lists the registered kinds in tag order: Line, Sphere, Circle, Box.
	EXPECT_EQ(ShapeFactory::getNames(), (std::vector<CrcString>{CrcString("Line"), CrcString("Sphere"), CrcString("Circle"), CrcString("Box")}));

	std::shared_ptr<Shape> const circle = std::make_shared<CircleShape>(Vector(1.0f, 2.0f, 3.0f), Vector(0.0f, 0.0f, 2.0f), 0.5f, 0.75f);
	DataEncoder encoder;
	// Encoding under the label "shape" makes a sub-encoder of that name, whose string selection
	// "shape" names the kind.
	ShapeFactory::encode(encoder, *circle, "shape");
	DataEncoder shapeEncoder;
	ASSERT_TRUE(encoder.getSubEncoder("shape", shapeEncoder));
	std::string selected;
	EXPECT_TRUE(shapeEncoder.getStringSelection("shape", selected));
	EXPECT_EQ(selected, "Circle");

	// Decoding makes a new shape of the selected kind from the same fields.
	std::shared_ptr<Shape> decoded = std::make_shared<BoxShape>();
	// decoded starts as a Box; decode replaces the pointer with a new shape of the selected kind.
	ShapeFactory::decode(encoder, decoded, "shape");
	ASSERT_STREQ(decoded->getTypeName(), "Circle");
	CircleShape const & decodedCircle = static_cast<CircleShape const &>(*decoded);
	EXPECT_EQ(decodedCircle.getCenter(), Vector(1.0f, 2.0f, 3.0f));
	// Up (0,0,2) comes back normalised as (0,0,1), and right (-1,0,0) and forward (0,1,0) are
	// derived from it.
	EXPECT_EQ(decodedCircle.getUp(), Vector(0.0f, 0.0f, 1.0f));
	EXPECT_EQ(decodedCircle.getInnerRadius(), 0.5f);
	EXPECT_EQ(decodedCircle.getOuterRadius(), 0.75f);
	EXPECT_TRUE(decodedCircle.getRight().withinEpsilon(Vector(-1.0f, 0.0f, 0.0f), cms_epsilon));
	EXPECT_TRUE(decodedCircle.getForward().withinEpsilon(Vector(0.0f, 1.0f, 0.0f), cms_epsilon)) << decodedCircle.getForward().x << ", " << decodedCircle.getForward().y << ", " << decodedCircle.getForward().z;

	// A selection that names no registered kind keeps the shape, with a warning.
	DataEncoder torus;
	// The selection offers only "Torus", which no kind registered.
	torus.setStringSelection("shape", {CrcString("Torus")}, CrcString("Torus"));
	DataEncoder unknown;
	unknown.setSubEncoder("shape", torus);
	std::shared_ptr<Shape> const before = decoded;
	ShapeFactory::decode(unknown, decoded, "shape");
	// The same pointer, so the old shape object was kept rather than rebuilt.
	EXPECT_EQ(decoded, before);
	EXPECT_TRUE(errors.hasWarningContaining("ShapeFactory::decode: shape selects the shape \"Torus\", which no kind registered; the shape is kept"));

	// No sub-encoder under the label changes nothing and says nothing.
	errors.clear();
	ShapeFactory::decode(DataEncoder(), decoded, "shape");
	EXPECT_EQ(decoded, before);
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(ParticleKindTest, theShapeKindsEncodeTheirFieldsAndDecodeOnlyThoseGiven)
{
	BoxShape const box(Vector(1.0f, 0.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f), Vector(3.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 4.0f));
	DataEncoder boxEncoder;
	box.encode(boxEncoder);
	// A box encodes exactly four entries, in the order centre, right, up, forward.
	ASSERT_EQ(boxEncoder.getNumberOfEntries(), 4);
	EXPECT_EQ(boxEncoder.getEntryName(0), "center");
	EXPECT_EQ(boxEncoder.getEntryName(1), "right");
	EXPECT_EQ(boxEncoder.getEntryName(2), "up");
	EXPECT_EQ(boxEncoder.getEntryName(3), "forward");

	SphereShape sphere;
	DataEncoder radiusOnly;
	radiusOnly.setFloat("outer radius", 4.0f);
	// Only the outer radius is given; the centre and the inner radius keep a default SphereShape's
	// values.
	sphere.decode(radiusOnly);
	EXPECT_EQ(sphere.getCenter(), Vector::zero);
	EXPECT_EQ(sphere.getInnerRadius(), 0.0f);
	EXPECT_EQ(sphere.getOuterRadius(), 4.0f);

	LineShape line;
	DataEncoder lineEncoder;
	// A temporary line encodes its fields, and a default line decodes both ends from them.
	LineShape(Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f)).encode(lineEncoder);
	line.decode(lineEncoder);
	EXPECT_EQ(line.getStart(), Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(line.getEnd(), Vector(0.0f, 2.0f, 0.0f));
}

TEST_F(ParticlePlayTest, aDefaultPositionFromShapeModifierPlacesParticlesAndEmittersWithinOneOfTheOrigin)
{
	// The default modifier for the tag; its shape draws like a default SphereShape.
	std::shared_ptr<ParticleModifier> const modifier = ParticleModifierFactory::createDefault(PositionFromShapeParticleModifier::cms_tag);
	ASSERT_TRUE(modifier);
	EXPECT_STREQ(modifier->getTypeName(), "PositionFromShape");
	// The modifier overwrites positions instead of keeping them.
	EXPECT_FALSE(modifier->preservesPosition());

	ParticleFiles::Emitter quiet;
	// A zero generation rate keeps the emitter from spawning its own particles; the start position
	// (10,0,0) shows later that placement replaces the emitter's position instead of offsetting
	// it.
	quiet.generationRate = 0.0f;
	quiet.position = Vector(10.0f, 0.0f, 0.0f);
	ParticleEmitter & emitter = emitterOf(*play(quiet));

	// Every draw comes from the appearance's generator: the same seed, the same points.
	Particle first;
	first.emitter = &emitter;
	// The particle's emitter supplies the generator: the first point equals a default sphere's
	// draw from a generator seeded with cms_seed.
	modifier->apply(first, 0.0f);
	RandomGenerator reference(cms_seed);
	EXPECT_EQ(first.position, SphereShape().getRandomPoint(reference));

	Particle particle;
	particle.emitter = &emitter;
	bool moved = false;
	for (int i = 0; i < 100; ++i)
	{
		// Each loop places a particle and then the emitter itself, both within radius 1 of the
		// origin.
		modifier->apply(particle, 0.5f);
		EXPECT_LE(particle.position.magnitude(), 1.0f + cms_epsilon);
		moved = moved || particle.position != Vector::zero;
		modifier->apply(emitter, 0.5f);
		EXPECT_LE(emitter.getTransform().getPosition().magnitude(), 1.0f + cms_epsilon);
	}
	EXPECT_TRUE(moved);

	// A particle of no emitter has no generator to draw from.
	Particle lone;
	lone.position = Vector(7.0f, 7.0f, 7.0f);
	// With no emitter there is no generator, so apply leaves the position (7,7,7) as it was.
	modifier->apply(lone, 0.0f);
	EXPECT_EQ(lone.position, Vector(7.0f, 7.0f, 7.0f));
}

TEST_F(ParticleKindTest, aPositionFromShapeModifierIsReadAndWrittenInItsThreeNestedForms)
{
	// Three forms nested: the modifier wrapper, the PositionFromShape form, and the shape wrapper
	// around a line.
	DataFileBuilder const file = ParticleFiles::modifier(ParticleFiles::positionFromShape(ParticleFiles::line(Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 3.0f, 0.0f))));
	std::shared_ptr<ParticleModifier> const modifier = readForm(file, [](DataFileReadInterface & reader) { return ParticleModifierFactory::create(reader); });
	ASSERT_TRUE(modifier);
	ASSERT_STREQ(modifier->getTypeName(), "PositionFromShape");
	std::shared_ptr<Shape const> const shape = static_cast<PositionFromShapeParticleModifier const &>(*modifier).getShape();
	ASSERT_STREQ(shape->getTypeName(), "Line");
	// Writing through the modifier factory reproduces the file's XML exactly.
	EXPECT_EQ(written([&](DataFileWriteInterface & writer) { ParticleModifierFactory::write(*modifier, writer); }).toXml(), file.toXml());

	// The copy owns a copy of the shape.
	std::shared_ptr<ParticleModifier> const copy = modifier->clone();
	std::shared_ptr<Shape const> const copiedShape = static_cast<PositionFromShapeParticleModifier const &>(*copy).getShape();
	// clone copies the shape: the pointers differ while the written forms match.
	EXPECT_NE(copiedShape, shape);
	EXPECT_EQ(written([&](DataFileWriteInterface & writer) { copy->write(writer); }).toXml(), written([&](DataFileWriteInterface & writer) { modifier->write(writer); }).toXml());

	// Its editor fields are the shape's under "shape".
	DataEncoder encoder;
	modifier->encode(encoder);
	// A freshly created modifier takes the line back from the encoded "shape" sub-encoder.
	std::shared_ptr<ParticleModifier> const decoded = PositionFromShapeParticleModifier::create();
	decoded->decode(encoder);
	EXPECT_STREQ(static_cast<PositionFromShapeParticleModifier const &>(*decoded).getShape()->getTypeName(), "Line");

	DataFileBuilder version;
	// Version 0001 of the PSPM form is fatal even though the sphere inside is valid.
	version.form("PMOD").form("0000").form("PSPM").form("0001").append(ParticleFiles::shape(ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f))).end().end().end().end();
	EXPECT_FATAL(readForm(version, [](DataFileReadInterface & reader) { return ParticleModifierFactory::create(reader); }), "unknown version tag 0001");
}
