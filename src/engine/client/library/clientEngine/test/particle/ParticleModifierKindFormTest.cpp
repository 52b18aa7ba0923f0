/*
 * Round-trips the installed modifier kinds through the factory's file format. makeKindForms pairs
 * each kind's type name with a hand-built form holding values other than the defaults, plus a
 * CurvesOf accessor that returns the addresses of the curves an instance holds. The tests read
 * each form through the ParticleModifierFactory wrapper, write it back, clone it and compare
 * bytes. They then check the defaults, the editor fields carried by DataEncoder, the upgrade of
 * older versions to the newest, and the reports for unknown versions. The namespace helpers build,
 * read and write forms, so the tests deal only in IFF strings.
 */
#include "ParticleTestKit.h"

#include "shared/particle/AlphaFromCurveParticleModifier.h"
#include "shared/particle/AlphaTestReferenceFromCurveParticleModifier.h"
#include "shared/particle/ColorFromCurveParticleModifier.h"
#include "shared/particle/DirectionFromConeParticleModifier.h"
#include "shared/particle/DirectionFromEmitterParticleModifier.h"
#include "shared/particle/DirectionFromTargetParticleModifier.h"
#include "shared/particle/EmissiveScaleFromCurveParticleModifier.h"
#include "shared/particle/FaceTargetParticleModifier.h"
#include "shared/particle/GenerationRateFromCurveParticleModifier.h"
#include "shared/particle/InheritVelocityParticleModifier.h"
#include "shared/particle/NumberOfParticlesFromCurveParticleModifier.h"
#include "shared/particle/OrbitTargetParticleModifier.h"
#include "shared/particle/ParticleLifetimeFromCurveParticleModifier.h"
#include "shared/particle/PhysicsParticleModifier.h"
#include "shared/particle/PhysicsPlaneParticleModifier.h"
#include "shared/particle/PitchFromCurveParticleModifier.h"
#include "shared/particle/PointFieldParticleModifier.h"
#include "shared/particle/PositionFromCurveParticleModifier.h"
#include "shared/particle/PositionFromTargetParticleModifier.h"
#include "shared/particle/RollFromCurveParticleModifier.h"
#include "shared/particle/ScaleFromCurveParticleModifier.h"
#include "shared/particle/SpeedFromCurveParticleModifier.h"
#include "shared/particle/TurbulenceParticleModifier.h"
#include "shared/particle/UvScaleFromCurveParticleModifier.h"
#include "shared/particle/YawFromCurveParticleModifier.h"

#include "shared/data/DataEncoder.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace ParticleTestKit;

namespace ParticleModifierKindFormTestNamespace
{
	// Returns the address behind each curve an instance holds, so a clone can be checked to own
	// its curves rather than share them.
	typedef std::function<std::vector<void const *>(ParticleModifier const &)> CurvesOf;

	// One case for the round trip. curves must list the curves in a fixed order, because originals
	// and copies are compared index by index.
	struct KindForm
	{
		// The expected getTypeName result; it is also the trace label and selects the kinds
		// treated specially in the loop.
		char const * typeName;
		// The kind's form with values other than the defaults, as its file holds it.
		DataFileBuilder form;
		// The curves the instance holds.
		CurvesOf curves;
	};

	// Accessor for kinds that expose their single curve through getCurve; the two get calls unwrap
	// it down to a raw address.
	template <class Kind, typename T>
	CurvesOf oneCurve()
	{
		return [](ParticleModifier const & modifier) {
			return std::vector<void const *>{static_cast<Kind const &>(modifier).getCurve().get().get()};
		};
	}

	// Accessor for kinds whose curves are public float-curve members. The member pointers are
	// copied into a vector captured by the lambda, so the lambda does not depend on the
	// initializer list, which lives only for the call.
	template <class Kind>
	CurvesOf curvesOf(std::initializer_list<ParticleCurve<float> Kind::*> members)
	{
		std::vector<ParticleCurve<float> Kind::*> const list(members);
		return [list](ParticleModifier const & modifier) {
			std::vector<void const *> curves;
			for (ParticleCurve<float> Kind::* const member : list)
				curves.push_back((static_cast<Kind const &>(modifier).*member).get().get());
			return curves;
		};
	}

	// For kinds with no curves; their clone check then rests on the written bytes alone.
	CurvesOf noCurves()
	{
		return [](ParticleModifier const &) { return std::vector<void const *>(); };
	}

	// Three different curves, so a kind that stored one curve in another's place would write
	// different bytes.
	DataFileBuilder curveA() { return ParticleFiles::curve({{0.0f, 2.0f}, {0.5f, -1.0f}, {1.0f, 3.0f}}); }
	DataFileBuilder curveB() { return ParticleFiles::curve({{0.25f, 7.0f}}); }
	DataFileBuilder curveC() { return ParticleFiles::curve({{-1.0f, 0.5f}, {2.0f, 4.0f}}); }

	// Builds one case per kind in installation order. Values are set away from the defaults, so a
	// read that fell back to a default would show up in the written bytes.
	std::vector<KindForm> makeKindForms()
	{
		// Every cone field is set, including both snap step counts, which the newest version
		// stores.
		ParticleFiles::Cone cone;
		cone.direction = Vector(0.0f, 1.0f, 0.0f);
		cone.minPhi = 0.25f;
		cone.maxPhi = 1.5f;
		cone.phiFromParam = true;
		cone.phiSnapSteps = 3.0f;
		cone.thetaFromEmitter = true;
		cone.thetaSnapSteps = 4.0f;
		cone.paramFactor = 2.0f;

		// locationMode 2 together with a UI page and a control name, and all four curves set.
		ParticleFiles::PointField field;
		field.locationMode = 2;
		field.point = Vector(1.0f, 2.0f, 3.0f);
		field.uiPageFileName = "ui/page.inc";
		field.controlName = "button";
		field.curves = {curveA(), curveB(), curveC(), curveA()};

		// The curve modifiers are given the version tag they currently read: 0001 for PTPM and
		// 0000 for the others, as the unknown-version test confirms by rejecting PTPM 0000.
		return {
			{"AlphaFromCurve", ParticleFiles::curveModifier("ACPM", "0000", curveA()), oneCurve<AlphaFromCurveParticleModifier, float>()},
			{"AlphaTestReferenceFromCurve", ParticleFiles::curveModifier("ARPM", "0000", curveB()), oneCurve<AlphaTestReferenceFromCurveParticleModifier, float>()},
			{"ColorFromCurve", ParticleFiles::curveModifier("CCPM", "0000", ParticleFiles::colorCurve({{0.0f, 0x80ff4020u}, {1.0f, 0x00102030u}})), oneCurve<ColorFromCurveParticleModifier, FloatArgb>()},
			{"DirectionFromCone", ParticleFiles::directionFromCone(cone), noCurves()},
			{"DirectionFromEmitter", ParticleFiles::curveModifier("DEPM", "0000", curveC()), oneCurve<DirectionFromEmitterParticleModifier, float>()},
			{"DirectionFromTarget", ParticleFiles::curveModifier("PTPM", "0001", curveA()), oneCurve<DirectionFromTargetParticleModifier, float>()},
			{"EmissiveScaleFromCurve", ParticleFiles::curveModifier("ESPM", "0000", curveB()), oneCurve<EmissiveScaleFromCurveParticleModifier, float>()},
			{"FaceTarget", ParticleFiles::faceTarget(true), noCurves()},
			{"GenerationRateFromCurve", ParticleFiles::curveModifier("GRPM", "0000", curveC()), oneCurve<GenerationRateFromCurveParticleModifier, float>()},
			{"InheritVelocity", ParticleFiles::curveModifier("IVPM", "0000", curveA()), oneCurve<InheritVelocityParticleModifier, float>()},
			{"NumberOfParticlesFromCurve", ParticleFiles::curveModifier("NPPM", "0000", curveB()), oneCurve<NumberOfParticlesFromCurveParticleModifier, float>()},
			{"OrbitTarget", ParticleFiles::orbitTarget(0.5f, 2.0f, 1.0f, 20.0f, 4.0f), noCurves()},
			{"ParticleLifetimeFromCurve", ParticleFiles::curveModifier("PLPM", "0000", curveC()), oneCurve<ParticleLifetimeFromCurveParticleModifier, float>()},
			{"Physics", ParticleFiles::physics(), noCurves()},
			{"PhysicsPlane", ParticleFiles::physicsPlane(Vector(0.0f, 0.0f, 1.0f), -2.0f, curveA(), curveB(), curveC()),
				curvesOf<PhysicsPlaneParticleModifier>({&PhysicsPlaneParticleModifier::bounceRandomness, &PhysicsPlaneParticleModifier::velocityScale, &PhysicsPlaneParticleModifier::convertToSlide})},
			{"PointField", ParticleFiles::pointField(field),
				curvesOf<PointFieldParticleModifier>({&PointFieldParticleModifier::attractionByDistance, &PointFieldParticleModifier::attractionByAge, &PointFieldParticleModifier::distanceByAge, &PointFieldParticleModifier::distanceByAgeBlend})},
			{"PitchFromCurve", ParticleFiles::angleModifier("PIPM", true, curveA()), oneCurve<PitchFromCurveParticleModifier, float>()},
			{"PositionFromCurve", ParticleFiles::positionFromCurve(curveA(), std::nullopt, curveC()),
				curvesOf<PositionFromCurveParticleModifier>({&PositionFromCurveParticleModifier::xCurve, &PositionFromCurveParticleModifier::zCurve})},
			{"PositionFromTarget", ParticleFiles::positionFromTarget(), noCurves()},
			{"RollFromCurve", ParticleFiles::angleModifier("RCPM", true, curveB()), oneCurve<RollFromCurveParticleModifier, float>()},
			{"ScaleFromCurve", ParticleFiles::scaleFromCurve(false, curveA(), curveB(), curveC()),
				curvesOf<ScaleFromCurveParticleModifier>({&ScaleFromCurveParticleModifier::xCurve, &ScaleFromCurveParticleModifier::yCurve, &ScaleFromCurveParticleModifier::zCurve})},
			{"SpeedFromCurve", ParticleFiles::curveModifier("SDPM", "0000", curveA()), oneCurve<SpeedFromCurveParticleModifier, float>()},
			{"Turbulence", ParticleFiles::turbulence(77, curveB(), curveC()),
				curvesOf<TurbulenceParticleModifier>({&TurbulenceParticleModifier::gridSize, &TurbulenceParticleModifier::velocityScale})},
			{"UvScaleFromCurve", ParticleFiles::uvScaleFromCurve(true, false, curveA(), curveC()),
				curvesOf<UvScaleFromCurveParticleModifier>({&UvScaleFromCurveParticleModifier::uCurve, &UvScaleFromCurveParticleModifier::vCurve})},
			{"YawFromCurve", ParticleFiles::angleModifier("YCPM", true, curveC()), oneCurve<YawFromCurveParticleModifier, float>()},
		};
	}

	// Wraps a bare kind form in the factory's modifier form and reads it back.
	std::shared_ptr<ParticleModifier> readKindFormModifier(DataFileBuilder const & kindForm)
	{
		return readForm(ParticleFiles::modifier(kindForm), [](DataFileReadInterface & reader) { return ParticleModifierFactory::create(reader); });
	}

	// Writes through the factory, so the output includes the wrapper and compares directly with
	// ParticleFiles::modifier of a kind form.
	std::string writtenKindFormIff(ParticleModifier const & modifier)
	{
		return written([&](DataFileWriteInterface & writer) { ParticleModifierFactory::write(modifier, writer); }).toIff();
	}

	// Reads raw IFF bytes and writes the result back, so an instance's own output can be checked
	// to read as itself.
	std::string readBackIff(std::string const & iff)
	{
		// test/form.iff is the file name that the fatal reports in these tests quote.
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/form.iff", iff.data(), static_cast<int32>(iff.size()));
		return writtenKindFormIff(*ParticleModifierFactory::create(*reader));
	}
}

using namespace ParticleModifierKindFormTestNamespace;

// Every kind reads its hand-written form and the writer gives the same bytes back; the default
// instance survives its own round trip; a clone writes the same and shares no curve.
TEST_F(ParticleKindTest, everyKindReadsItsFormWritesItBackAndClonesWithoutSharingCurves)
{
	std::vector<KindForm> const kinds = makeKindForms();
	// Twenty-five cases: every kind in the registry except PositionFromShape.
	ASSERT_EQ(kinds.size(), 25u);
	for (KindForm const & kind : kinds)
	{
		SCOPED_TRACE(kind.typeName);
		std::shared_ptr<ParticleModifier> const read = readKindFormModifier(kind.form);
		ASSERT_TRUE(read);
		EXPECT_STREQ(read->getTypeName(), kind.typeName);
		// Reading and then writing must give back exactly the wrapped bytes that were read.
		EXPECT_EQ(writtenKindFormIff(*read), ParticleFiles::modifier(kind.form).toIff());

		std::shared_ptr<ParticleModifier> const copy = read->clone();
		EXPECT_STREQ(copy->getTypeName(), kind.typeName);
		// The clone must write the same bytes as its source.
		EXPECT_EQ(writtenKindFormIff(*copy), writtenKindFormIff(*read));
		std::vector<void const *> const originals = kind.curves(*read);
		std::vector<void const *> const copies = kind.curves(*copy);
		ASSERT_EQ(originals.size(), copies.size());
		for (size_t index = 0; index < originals.size(); ++index)
		{
			EXPECT_NE(originals[index], nullptr);
			EXPECT_NE(copies[index], nullptr);
			// Different addresses for the same curve show the clone copied each curve instead of
			// sharing it.
			EXPECT_NE(originals[index], copies[index]) << index;
		}

		// The kind's tag is taken from offset 28 of the wrapped file, where the kind form's own
		// tag sits inside the wrapper.
		Tag const tag = DataFileUtilities::convertStringToTag(ParticleFiles::modifier(kind.form).toIff().substr(28, 4));
		std::shared_ptr<ParticleModifier> const made = ParticleModifierFactory::createDefault(tag);
		ASSERT_TRUE(made);
		EXPECT_STREQ(made->getTypeName(), kind.typeName);
		std::string const defaults = writtenKindFormIff(*made);
		// The test expects the defaults of Physics and PositionFromTarget to write the same bytes
		// as the instance read from the form; every other kind's defaults must differ.
		bool const hasSettings = std::string(kind.typeName) != "Physics" && std::string(kind.typeName) != "PositionFromTarget";
		EXPECT_EQ(defaults != writtenKindFormIff(*read), hasSettings);
		// A default instance must survive its own read-and-write round trip.
		EXPECT_EQ(readBackIff(defaults), defaults);

		// The editor fields carry the settings to another instance (the cone's angles go
		// through degrees, which its own test covers).
		if (std::string(kind.typeName) == "DirectionFromCone")
			continue;
		// encode fills the editor fields from the instance read from the file, and decode applies
		// them to the default instance; after that, both must write the same bytes.
		DataEncoder fields;
		read->encode(fields);
		made->decode(fields);
		EXPECT_EQ(writtenKindFormIff(*made), writtenKindFormIff(*read));
	}
}

TEST_F(ParticleKindTest, theDefaultsAreTheDocumentedOnes)
{
	// The pitch default runs from 360 at the start of life down to 0 at the end, without reversing
	// even-numbered particles.
	std::shared_ptr<ParticleModifier> const made = ParticleModifierFactory::createDefault(makeTag("PIPM"));
	PitchFromCurveParticleModifier const & pitch = static_cast<PitchFromCurveParticleModifier const &>(*made);
	EXPECT_FALSE(pitch.getReverseEvens());
	EXPECT_EQ(pitch.getCurve()(0.0f), 360.0f);
	EXPECT_EQ(pitch.getCurve()(1.0f), 0.0f);

	std::shared_ptr<ParticleModifier> const colour = ParticleModifierFactory::createDefault(makeTag("CCPM"));
	// The colour default sampled halfway gives alpha and red of 1.
	FloatArgb const white = static_cast<ColorFromCurveParticleModifier const &>(*colour).getCurve()(0.5f);
	EXPECT_EQ(white.getA(), 1.0f);
	EXPECT_EQ(white.getR(), 1.0f);

	DirectionFromConeParticleModifier const cone;
	EXPECT_EQ(cone.getDirection(), Vector(0.0f, 0.0f, 1.0f));
	EXPECT_EQ(cone.minPhi, 0.1f);
	EXPECT_EQ(cone.maxPhi, 0.8f);
	EXPECT_EQ(cone.paramFactor, 1.0f);

	OrbitTargetParticleModifier const orbit;
	EXPECT_EQ(orbit.orbitRadius, 1.0f);
	// The orbit rate default is π as a float.
	EXPECT_EQ(orbit.orbitRate, 3.1415927f);
	EXPECT_EQ(orbit.springRate, 50.0f);
	EXPECT_EQ(orbit.dampingCoefficient, 16.0f);

	PhysicsPlaneParticleModifier const plane;
	EXPECT_EQ(plane.plane.getNormal(), Vector(0.0f, 1.0f, 0.0f));
	// The default velocity scale curve still gives 0.7 when sampled at 5.
	EXPECT_EQ(plane.velocityScale(5.0f), 0.7f);

	PositionFromCurveParticleModifier const position;
	EXPECT_FALSE(position.xCurve.isPresent() || position.yCurve.isPresent() || position.zCurve.isPresent());
	// Kinds that set position report false; a curve kind such as AlphaFromCurve keeps it.
	EXPECT_FALSE(position.preservesPosition());
	EXPECT_FALSE(PositionFromTargetParticleModifier().preservesPosition());
	EXPECT_TRUE(AlphaFromCurveParticleModifier().preservesPosition());
}

// Older versions read, and are written back in the newest.
TEST_F(ParticleKindTest, olderVersionsAreReadAndWrittenBackInTheNewest)
{
	// Version 0000 of the cone has no snap steps, so the expected newest form is the same cone
	// with both step counts at zero.
	ParticleFiles::Cone cone;
	cone.phiFromParam = true;
	cone.thetaFromParam = true;
	cone.paramFactor = 3.0f;
	cone.phiSnapSteps = 5.0f;
	cone.thetaSnapSteps = 6.0f;
	ParticleFiles::Cone unsnapped = cone;
	unsnapped.phiSnapSteps = 0.0f;
	unsnapped.thetaSnapSteps = 0.0f;

	// Reading PFPM 0000 gives locationMode 0 and an empty UI page name, and adds two constant-zero
	// curves after the two it holds.
	ParticleFiles::PointField old0000;
	old0000.version = "0000";
	old0000.locationMode = 2;
	old0000.point = Vector(4.0f, 5.0f, 6.0f);
	old0000.uiPageFileName = "ignored";
	old0000.curves = {curveA(), curveB()};
	// Version 0001 keeps its location mode, UI page and control name, and only gains the same two
	// zero curves.
	ParticleFiles::PointField old0001 = old0000;
	old0001.version = "0001";
	old0001.locationMode = 2;
	old0001.uiPageFileName = "ui/page.inc";
	old0001.controlName = "button";
	ParticleFiles::PointField expected0000 = old0000;
	expected0000.version = "0002";
	expected0000.locationMode = 0;
	expected0000.uiPageFileName.clear();
	expected0000.curves = {curveA(), curveB(), ParticleFiles::curve({{0.0f, 0.0f}}), ParticleFiles::curve({{0.0f, 0.0f}})};
	ParticleFiles::PointField expected0001 = old0001;
	expected0001.version = "0002";
	expected0001.curves = expected0000.curves;

	struct Old
	{
		char const * name;
		DataFileBuilder old;
		DataFileBuilder newest;
	};
	// Each pair holds an old form and the newest form that writing it back must produce.
	std::vector<Old> const olds = {
		{"DCPM 0000", ParticleFiles::directionFromCone(cone, "0000"), ParticleFiles::directionFromCone(unsnapped)},
		{"empty FTPM", ParticleFiles::faceTarget(std::nullopt), ParticleFiles::faceTarget(false)},
		{"empty PFTM", ParticleFiles::positionFromTarget(false), ParticleFiles::positionFromTarget()},
		{"PFPM 0000", ParticleFiles::pointField(old0000), ParticleFiles::pointField(expected0000)},
		{"PFPM 0001", ParticleFiles::pointField(old0001), ParticleFiles::pointField(expected0001)},
	};
	for (Old const & old : olds)
	{
		SCOPED_TRACE(old.name);
		// Reading the old form and writing it back must give the newest form byte for byte.
		EXPECT_EQ(writtenKindFormIff(*readKindFormModifier(old.old)), ParticleFiles::modifier(old.newest).toIff());
	}
}

TEST_F(ParticleKindTest, anotherVersionIsTheUnknownVersionReportNamingTheFile)
{
	// Each form carries a version tag its kind does not read. DCPM and FTPM hold their version in
	// a chunk and PFPM in a form, as the builders show.
	DataFileBuilder dcpm;
	dcpm.form("DCPM").chunk("0002").end().end();
	DataFileBuilder pfpm;
	pfpm.form("PFPM").form("0003").end().end();
	DataFileBuilder ftpm;
	ftpm.form("FTPM").chunk("0001").end().end();
	for (DataFileBuilder const & form : {
			ParticleFiles::curveModifier("ACPM", "0001", curveA()),
			ParticleFiles::curveModifier("PTPM", "0000", curveA()),
			ParticleFiles::curveModifier("RCPM", "0000", curveA()),
			ParticleFiles::curveModifier("SCPM", "0000", curveA()),
			ParticleFiles::curveModifier("TRPM", "0001", curveA()),
			ParticleFiles::curveModifier("PHPM", "0001", curveA()),
			dcpm, pfpm, ftpm})
	{
		std::string const iff = form.toIff();
		// Labels the trace with the kind's tag at offset 4 of the bytes.
		SCOPED_TRACE(iff.substr(4, 4));
		EXPECT_FATAL(readKindFormModifier(form), "[test/form.iff] unknown version tag");
	}
}

TEST_F(ParticleKindTest, theConesEditorFieldsAreInDegreesAndNormaliseTheDirection)
{
	// Angles are held in radians: 0.5 and 1.0.
	DirectionFromConeParticleModifier cone;
	cone.minPhi = 0.5f;
	cone.maxPhi = 1.0f;
	DataEncoder fields;
	cone.encode(fields);
	float degrees = 0.0f;
	ASSERT_TRUE(fields.getFloat("max cone (degrees)", degrees));
	// A maxPhi of 1 radian is reported as about 57.2958 degrees.
	EXPECT_NEAR(degrees, 57.295776f, 1.0e-4f);
	// A direction of length 3 is written into the fields, and decode is expected to normalise it
	// to the unit y axis.
	fields.setVector("direction", Vector(0.0f, 3.0f, 0.0f));

	DirectionFromConeParticleModifier decoded;
	decoded.decode(fields);
	// The angles come back from degrees to the same radians, within 1e-6.
	EXPECT_NEAR(decoded.minPhi, 0.5f, 1.0e-6f);
	EXPECT_NEAR(decoded.maxPhi, 1.0f, 1.0e-6f);
	EXPECT_EQ(decoded.getDirection(), Vector(0.0f, 1.0f, 0.0f));
}
