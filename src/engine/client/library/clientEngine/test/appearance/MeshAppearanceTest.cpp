/*
 * Tests mesh appearances whose files each test writes into the test kit, then loads through the
 * appearance and geometry lists. The fixture writes the shader and effect files and a two-square
 * geometry before each test. It binds a counting shader template to the "TSHT" form and installs
 * the mesh template kind. Helpers collect an appearance's shader primitives in the order it hands
 * them out, view them as the mesh template's local primitives, and strip warnings down to their
 * text. The tests cover loading, version errors, the fallback to a geometry's first primitive,
 * tinting, the stages of segment collision, vertex writing, world projection, empty geometry and
 * composites.
 */
#include "MeshTestKit.h"

#include "shared/appearance/MeshAppearance.h"
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/MeshGeometry.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/CompositeAppearance.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/extent/Extent.h"
#include "shared/graphics/ShaderMaterial.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace MeshTestKit;
using namespace ShaderTestKit;

namespace MeshAppearanceTestNamespace
{
	// A shader template of the tests' own that counts how often a primitive asks whether it
	// may be hit (always) and draws as "shader/solid.sht".
	class CountingShaderTemplate : public ShaderTemplate
	{
	public:
		using ShaderTemplate::ShaderTemplate;

		// Enters and leaves the empty "TSHT" form so the reader ends past the file's content; only
		// the file name is kept.
		static std::shared_ptr<ShaderTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			reader.enterForm(makeTag("TSHT"));
			reader.exitForm();
			return std::make_shared<CountingShaderTemplate>(fileName);
		}

		// Every shader it makes is the solid shader's, so a mesh using this template draws and
		// collides like one using "shader/solid.sht".
		std::shared_ptr<Shader> createShader() const override { return ShaderTemplateList::fetchShader(CrcString("shader/solid.sht")); }
		std::shared_ptr<Shader> createModifiableShader() const override { return createShader(); }
		bool getEffectFlag0() const override { return false; }
		// Each call counts once. A count of zero after a collision means the segment was turned
		// away before any primitive's shader was asked.
		bool isIntersectable() const override
		{
			++ms_questions;
			return true;
		}
		bool isDrawFirst() const override { return false; }
		bool isWorldProjection() const override { return false; }
		int getSortLayer() const override { return 0; }

		// Static and shared by every instance; SetUp and each collision case reset it to zero.
		static int ms_questions;
	};

	int CountingShaderTemplate::ms_questions = 0;

	std::vector<std::shared_ptr<ShaderPrimitive>> collect(Appearance const & appearance)
	{
		// The test indexes results by the mesh's entry order, which is the order in which
		// addShaderPrimitives appends.
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
		appearance.addShaderPrimitives(primitives, false);
		return primitives;
	}

	MeshAppearanceTemplate::Primitive::LocalShaderPrimitive const & local(std::shared_ptr<ShaderPrimitive> const & primitive)
	{
		// A reference dynamic_cast throws std::bad_cast when the primitive is of another kind,
		// which fails the calling test.
		return dynamic_cast<MeshAppearanceTemplate::Primitive::LocalShaderPrimitive const &>(*primitive);
	}

	void expectNear(Vector const & actual, Vector const & expected, float const epsilon, std::string const & what)
	{
		// Each axis is checked on its own, so a failure reports which coordinate is off and
		// carries the label.
		EXPECT_NEAR(actual.x, expected.x, epsilon) << what;
		EXPECT_NEAR(actual.y, expected.y, epsilon) << what;
		EXPECT_NEAR(actual.z, expected.z, epsilon) << what;
	}

	// The engine with the shaders the meshes name: "shader/solid.sht" and "shader/other.sht"
	// may be hit, "shader/plain.sht" may not, "shader/world.sht" projects onto the world,
	// "shader/counting.tst" counts. "geometry/pair.geo" holds a square at z = 0 under
	// "shader/solid.sht" and one at z = -2 under "shader/other.sht".
	class MeshAppearanceTest : public ShaderTest
	{
	protected:
		void SetUp() override
		{
			install();
			writeCommonFiles();
			write("effect/solid.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}, false, true, true));
			write("effect/world.eft", makeEffect({{0, 0, {"pixel/main.psh"}}}, true));
			for (char const * const name : {"shader/solid.sht", "shader/other.sht"})
				write(name, makeShaderTemplate("effect/solid.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("shader/plain.sht", makeShaderTemplate("effect/main.eft", {{"MAIN", 0, "texture/black.dds"}}));
			write("shader/world.sht", makeShaderTemplate("effect/world.eft", {{"MAIN", 0, "texture/black.dds"}}));
			kit.writeFile("shader/counting.tst", DataFileBuilder().form("TSHT").end().toIff());
			// Files whose top form is "TSHT", such as "shader/counting.tst" written just above,
			// are now built by CountingShaderTemplate::create.
			ShaderTemplateList::assignBinding(makeTag("TSHT"), CountingShaderTemplate::create);
			write("geometry/pair.geo", geometryFile({square("shader/solid.sht", 0.0f), square("shader/other.sht", -2.0f)}));
			MeshAppearanceTemplate::install();
			// Resets the count in case the setup above already asked the counting template
			// anything.
			CountingShaderTemplate::ms_questions = 0;
		}

		std::shared_ptr<MeshAppearanceTemplate const> fetchMesh(std::string const & name)
		{
			std::shared_ptr<AppearanceTemplate const> const fetched = AppearanceTemplateList::fetch(CrcString(name.c_str()));
			// Only records a failure that names the file; the cast below still runs.
			EXPECT_TRUE(fetched->asMeshAppearanceTemplate()) << name;
			return std::static_pointer_cast<MeshAppearanceTemplate const>(fetched);
		}

		std::shared_ptr<MeshAppearance> makeMesh(std::string const & name, Object * const owner = nullptr)
		{
			// With an owner the appearance subscribes to the owner's colour multiplier event,
			// which the tinting test relies on.
			return std::static_pointer_cast<MeshAppearance>(fetchMesh(name)->createAppearance(owner));
		}

		// The warnings given, without the place in the code that gave them.
		std::vector<std::string> warnings() const
		{
			std::vector<std::string> texts;
			for (std::string const & warning : errors.warnings())
			{
				// Eight is the length of "WARNING "; a warning without that marker is kept whole.
				size_t const start = warning.find("WARNING ");
				texts.push_back(start == std::string::npos ? warning : warning.substr(start + 8));
			}
			return texts;
		}
	};
}

using namespace MeshAppearanceTestNamespace;

TEST_F(MeshAppearanceTest, meshFilesLoadInEveryEncodingWithTheirPrimitivesInFileOrder)
{
	// The entries run opposite to the geometry, so the first names the square at z = -2 under
	// "shader/plain.sht". This checks that primitives follow the mesh file's order, not the
	// geometry's.
	DataFileBuilder const mesh = meshFile("geometry/pair.geo", {{"shader/other.sht", "shader/plain.sht"}, {"shader/solid.sht", "shader/solid.sht"}});
	kit.writeFile("appearance/pair.msh", mesh.toIff());
	kit.writeFile("appearance/pair_xml.msh", mesh.toXml());

	for (char const * const name : {"appearance/pair.msh", "appearance/pair_xml.msh"})
	{
		std::shared_ptr<MeshAppearanceTemplate const> const meshTemplate = fetchMesh(name);
		ASSERT_EQ(meshTemplate->getNumberOfPrimitives(), 2) << name;
		EXPECT_EQ(meshTemplate->getTag(), makeTag("MESH"));
		EXPECT_EQ(meshTemplate->getPrimitive(0)->getShaderTemplate()->getName().getStdString(), "shader/plain.sht");
		EXPECT_NEAR(meshTemplate->getPrimitive(0)->getBox().getMin().z, -2.0f, 1e-6f) << "the square at z = -2";
		EXPECT_NEAR(meshTemplate->getPrimitive(1)->getBox().getMin().z, 0.0f, 1e-6f);
		ASSERT_TRUE(meshTemplate->getRenderExtent());
		// The box extent that meshFile writes by default reaches down to z = -3.
		EXPECT_NEAR(meshTemplate->getRenderExtent()->getBoundingBox().getMin().z, -3.0f, 1e-6f);
		// Valid indices are 0 and 1; the message gives the range with its upper bound excluded.
		EXPECT_FATAL(meshTemplate->getPrimitive(2), "index 2 out of range 0..2");
		EXPECT_FATAL(meshTemplate->getPrimitive(-1), "index -1 out of range 0..2");
	}
	// Neither encoding gives a warning.
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(MeshAppearanceTest, otherVersionsOfTheMeshOrOfAPrimitiveAreFatal)
{
	kit.writeFile("appearance/old.msh", meshFile("geometry/pair.geo", {}, RenderExtent(), "0000").toIff());
	kit.writeFile("appearance/newprim.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}}, RenderExtent(), "0001", "0001").toIff());
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/old.msh")), "unknown version tag 0000");
	EXPECT_FATAL(AppearanceTemplateList::fetch(CrcString("appearance/newprim.msh")), "unknown version tag 0001");
}

TEST_F(MeshAppearanceTest, aMeshWithoutPrimitivesDrawsNothingAndIsNeverHit)
{
	kit.writeFile("appearance/empty.msh", meshFile("geometry/pair.geo", {}).toIff());
	std::shared_ptr<MeshAppearance> const appearance = makeMesh("appearance/empty.msh");
	EXPECT_TRUE(collect(*appearance).empty());
	// Updating a mesh that has no primitives must still succeed.
	appearance->updateShaderPrimitives(CameraView(), Transform::identity);
	Vector hitPoint;
	EXPECT_FALSE(appearance->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f)));
	EXPECT_FALSE(appearance->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f), hitPoint));
}

TEST_F(MeshAppearanceTest, anUnknownIdIsTheGeometrysFirstPrimitiveWithItsWarning)
{
	kit.writeFile("appearance/unknown.msh", meshFile("geometry/pair.geo", {{"shader/nothing.sht", "shader/solid.sht"}}).toIff());
	std::shared_ptr<MeshAppearanceTemplate const> const meshTemplate = fetchMesh("appearance/unknown.msh");
	ASSERT_EQ(meshTemplate->getNumberOfPrimitives(), 1);
	// The geometry keeps its primitives in a map keyed by id; the fallback takes the entry at
	// begin(), the first in map order.
	MeshGeometry::PrimitiveMap const & geometryPrimitives = GeometryList::fetch(CrcString("geometry/pair.geo"))->getPrimitives();
	ASSERT_EQ(geometryPrimitives.size(), 2u);
	auto const & first = *geometryPrimitives.begin();
	// The addresses match, so the mesh primitive uses the geometry's vertex buffer itself rather
	// than a copy of it.
	EXPECT_EQ(&meshTemplate->getPrimitive(0)->getVertexBuffer(), &first.second->getVertexBuffer());
	ASSERT_EQ(warnings().size(), 1u);
	EXPECT_EQ(warnings()[0], "[geometry/pair.geo] Could not find primitive with id shader/nothing.sht, using first primitive with primitive id " + first.first.getStdString());
}

TEST_F(MeshAppearanceTest, twoEntriesOfOneGeometryPrimitiveShareItsVerticesButNotTheirTint)
{
	// Both entries name the square with id "shader/solid.sht"; the second draws it with
	// "shader/other.sht".
	kit.writeFile("appearance/twice.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/solid.sht", "shader/other.sht"}}).toIff());
	std::shared_ptr<MeshAppearance> const appearance = makeMesh("appearance/twice.msh");
	std::vector<std::shared_ptr<ShaderPrimitive>> const primitives = collect(*appearance);
	ASSERT_EQ(primitives.size(), 2u);
	EXPECT_NE(primitives[0], primitives[1]);
	// Both point at the same vertex data because they come from one geometry primitive.
	EXPECT_EQ(local(primitives[0]).getTemplatePrimitive().getVertexBuffer().getData(), local(primitives[1]).getTemplatePrimitive().getVertexBuffer().getData());
	EXPECT_NE(primitives[0]->getShader(), primitives[1]->getShader());
	// The colour is held per primitive, so tinting one leaves the other white.
	primitives[0]->setColor(FloatArgb(1.0f, 0.5f, 0.5f, 0.5f));
	EXPECT_EQ(primitives[1]->getColor(), FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(MeshAppearanceTest, theColourMultiplierEventTintsEveryPrimitiveAlreadyHandedOut)
{
	kit.writeFile("appearance/pair.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/other.sht", "shader/other.sht"}}).toIff());
	Object owner;
	std::shared_ptr<MeshAppearance> appearance = makeMesh("appearance/pair.msh", &owner);
	std::vector<std::shared_ptr<ShaderPrimitive>> const sorted = collect(*appearance);
	ASSERT_EQ(sorted.size(), 2u);
	for (std::shared_ptr<ShaderPrimitive> const & primitive : sorted)
		EXPECT_EQ(primitive->getColor(), FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));

	FloatArgb const tint(0.5f, 1.0f, 0.25f, 0.0f);
	// Firing the event on the owner changes the colour of primitives that were collected before it
	// fired.
	SetColorMultiplierEvent::fire(owner, tint);
	for (std::shared_ptr<ShaderPrimitive> const & primitive : sorted)
		EXPECT_EQ(primitive->getColor(), tint);

	// Gone with the appearance: a later event reaches nothing.
	appearance.reset();
	SetColorMultiplierEvent::fire(owner, FloatArgb(1.0f, 0.0f, 0.0f, 0.0f));
	EXPECT_EQ(sorted[0]->getColor(), tint);
	EXPECT_FALSE(SetColorMultiplierEvent::get().hasSubscription(owner));
}

TEST_F(MeshAppearanceTest, segmentsGoThroughTheRenderExtentThenEachPrimitivesBoundsAndTriangles)
{
	// A box render extent from (-1, -1, -3) to (1, 1, 1), its sphere of radius 2.45 around
	// (0, 0, -1): a segment at x = y = 1.5 passes the sphere beside the box.
	kit.writeFile("appearance/counted.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/counting.tst"}}).toIff());
	// The plain shader may not be hit, so the segment through its square misses.
	kit.writeFile("appearance/plain.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/plain.sht"}}).toIff());
	kit.writeFile("appearance/pair.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/other.sht", "shader/other.sht"}}).toIff());
	Vector const start(0.25f, 0.5f, -10.0f);
	Vector const end(0.25f, 0.5f, 10.0f);

	// The hit point is only checked when hit is true. Questions is the expected count from the
	// counting template and stays 0 for meshes that do not use it.
	struct Case
	{
		char const * what;
		char const * mesh;
		Vector start;
		Vector end;
		bool hit;
		Vector point;
		int questions;
	};
	// For pair.msh a segment from z = -10 meets the square at z = -2 first. From z = -1 only the
	// square at z = 0 lies ahead. A segment ending at z = -2.5 stops short of both.
	Case const cases[] = {
		{"through the sphere beside the box", "appearance/counted.msh", Vector(1.5f, 1.5f, -10.0f), Vector(1.5f, 1.5f, 10.0f), false, Vector(), 0},
		{"through the counted square", "appearance/counted.msh", start, end, true, Vector(0.25f, 0.5f, 0.0f), 1},
		{"a shader that may not be hit", "appearance/plain.msh", start, end, false, Vector(), 0},
		{"the nearer of two squares", "appearance/pair.msh", start, end, true, Vector(0.25f, 0.5f, -2.0f), 0},
		{"from between the squares", "appearance/pair.msh", Vector(0.25f, 0.5f, -1.0f), end, true, Vector(0.25f, 0.5f, 0.0f), 0},
		{"short of both", "appearance/pair.msh", start, Vector(0.25f, 0.5f, -2.5f), false, Vector(), 0},
	};
	for (Case const & c : cases)
	{
		std::shared_ptr<MeshAppearance> const appearance = makeMesh(c.mesh);
		// Reset after the mesh is made, so questions asked while loading are not counted.
		CountingShaderTemplate::ms_questions = 0;
		EXPECT_EQ(appearance->collide(c.start, c.end), c.hit) << c.what;
		EXPECT_EQ(CountingShaderTemplate::ms_questions, c.questions) << c.what;

		// A value of 7 on every axis marks the outputs, so a miss can be shown to leave them
		// untouched.
		Vector hitPoint(7.0f, 7.0f, 7.0f);
		Vector normal(7.0f, 7.0f, 7.0f);
		std::shared_ptr<ShaderPrimitive> hitPrimitive;
		EXPECT_EQ(appearance->collide(c.start, c.end, hitPoint), c.hit) << c.what;
		EXPECT_EQ(appearance->collide(c.start, c.end, hitPoint, normal, hitPrimitive), c.hit) << c.what;
		if (!c.hit)
		{
			expectNear(hitPoint, Vector(7.0f, 7.0f, 7.0f), 0.0f, std::string(c.what) + ": left as it was");
			EXPECT_FALSE(hitPrimitive) << c.what;
			continue;
		}
		expectNear(hitPoint, c.point, 1e-5f, c.what);
		EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-6f) << c.what;
		// Both squares face the segment, which travels along +z, with a normal of (0, 0, -1).
		expectNear(normal, Vector(0.0f, 0.0f, -1.0f), 1e-6f, c.what);
		std::vector<std::shared_ptr<ShaderPrimitive>> const primitives = collect(*appearance);
		// The square at z = -2 is the second entry of pair.msh. A hit at z = 0 comes from the
		// first entry, which is also the only entry of counted.msh.
		bool const second = c.point.z < -1.0f;
		EXPECT_EQ(hitPrimitive, primitives[second ? 1 : 0]) << c.what;
	}
}

TEST_F(MeshAppearanceTest, theTriangleStageAnswersTheRayPlaneIntersection)
{
	// One tilted triangle; the plain intersection of the segment with its plane.
	GeometryPrimitive tilted;
	tilted.shader = "shader/solid.sht";
	Vector const a(-2.0f, -2.0f, -0.5f);
	Vector const b(-1.5f, 2.5f, 0.75f);
	Vector const c(2.5f, 0.5f, 0.25f);
	tilted.vertices = {{a}, {b}, {c}};
	tilted.indices = {0, 1, 2};
	write("geometry/tilted.geo", geometryFile({tilted}));
	RenderExtent extent;
	extent.min = Vector(-3.0f, -3.0f, -3.0f);
	extent.max = Vector(3.0f, 3.0f, 3.0f);
	// The ±3 box encloses the whole triangle, so only the triangle stage decides the hit.
	kit.writeFile("appearance/tilted.msh", meshFile("geometry/tilted.geo", {{"shader/solid.sht", "shader/solid.sht"}}, extent).toIff());
	std::shared_ptr<MeshAppearance> const appearance = makeMesh("appearance/tilted.msh");

	// The cross product of two edges is perpendicular to the triangle's plane; its length does not
	// matter, because it cancels in the ratio below.
	Vector const planeNormal = (b - a).cross(c - a);
	// The triangle faces +z: segments travelling along -z hit it.
	for (Vector const & start : {Vector(0.1f, 0.2f, 5.0f), Vector(-1.0f, 1.0f, 4.0f)})
	{
		Vector const end(0.3f, 0.1f, -5.0f);
		// The segment parameter where the plane is met: t = n·(a − start) / n·(end − start), so 0
		// is at start and 1 at end.
		float const t = planeNormal.dot(a - start) / planeNormal.dot(end - start);
		Vector const expected = start + (end - start) * t;
		Vector hitPoint;
		Vector normal;
		ASSERT_TRUE(appearance->collide(start, end, hitPoint, normal)) << start.z;
		expectNear(hitPoint, expected, 1e-5f, "ray-plane intersection");
		EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-6f);
	}
}

TEST_F(MeshAppearanceTest, writeVerticesMovesOnlyThePositionsAndShiftsTheIndices)
{
	GeometryPrimitive triangle;
	triangle.shader = "shader/solid.sht";
	// These vertices also carry a colour and texture coordinates, so the bytes after the position
	// can be compared.
	triangle.coordinates = true;
	triangle.vertices = {{Vector(0.0f, 0.0f, 0.0f), 0xff102030u, 0.25f, 0.5f}, {Vector(3.0f, 0.0f, 0.0f), 0x80405060u, 0.75f, 0.0f}, {Vector(0.0f, 4.0f, 0.0f), 0x00708090u, 1.0f, 1.0f}};
	triangle.indices = {0, 1, 2};
	// A copy under another shader, with no indices at all, used to show the edge-length result
	// when there is nothing to measure.
	GeometryPrimitive points = triangle;
	points.shader = "shader/other.sht";
	points.indices.clear();
	write("geometry/triangle.geo", geometryFile({triangle, points}));
	// The second entry draws the index-free copy with the solid shader.
	kit.writeFile("appearance/triangle.msh", meshFile("geometry/triangle.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/other.sht", "shader/solid.sht"}}).toIff());
	std::shared_ptr<MeshAppearance> const appearance = makeMesh("appearance/triangle.msh");

	Transform transform(Vector(10.0f, -2.0f, 5.0f));
	transform.yaw_l(0.7f);
	appearance->updateShaderPrimitives(CameraView(), transform);
	std::shared_ptr<ShaderPrimitive> const primitive = collect(*appearance)[0];
	EXPECT_TRUE(primitive->isBatchable());
	// Three vertices and three indices.
	ASSERT_EQ(primitive->getCounts(), ShaderPrimitive::makeCounts(3, 3));
	SystemVertexBuffer const & source = local(primitive).getTemplatePrimitive().getVertexBuffer();
	VertexBufferFormat const format = primitive->getVertexBufferFormat();
	int const size = format.getVertexSize();

	// Behind a vertex already written and before one left over, with a base vertex of 5.
	std::vector<uint8> bytes(static_cast<size_t>(size * 5), 0xee);
	std::vector<uint16> indices(5, 0xeeee);
	{
		VertexBufferWriteStream vertices(format, bytes.data(), static_cast<int>(bytes.size()));
		IndexBufferWriteStream indexStream(indices.data(), static_cast<int>(indices.size() * sizeof(uint16)));
		vertices.split(1);
		indexStream.write(uint16(1));
		// The base vertex of 5 shifts the indices 0, 1 and 2 to 5, 6 and 7, between the 1 written
		// before and the 2 written after.
		primitive->writeVertices(vertices, indexStream, 5);
		vertices.split(1);
		indexStream.write(uint16(2));
	}
	EXPECT_EQ(indices, (std::vector<uint16>{1, 5, 6, 7, 2}));
	uint8 const * const original = static_cast<uint8 const *>(source.getData());
	for (int vertex = 0; vertex < 3; ++vertex)
	{
		// Source vertex i lands in slot i + 1, after the slot skipped by the first split.
		uint8 const * const written = bytes.data() + (vertex + 1) * size;
		float position[3];
		memcpy(position, written, sizeof(position));
		float local[3];
		memcpy(local, original + vertex * size, sizeof(local));
		// The first 12 bytes hold the position, moved from local into parent space by the
		// transform.
		expectNear(Vector(position[0], position[1], position[2]), transform.rotateTranslate_l2p(Vector(local[0], local[1], local[2])), 1e-5f, "world position");
		// Every byte after the position, such as colour and texture coordinates, is copied
		// unchanged.
		EXPECT_EQ(memcmp(written + 12, original + vertex * size + 12, static_cast<size_t>(size - 12)), 0) << vertex;
	}
	// The skipped slot before and the leftover slot after keep their fill bytes.
	EXPECT_EQ(bytes[0], 0xee);
	EXPECT_EQ(bytes[static_cast<size_t>(size * 4)], 0xee);

	// Three plus four plus five over three; nothing to measure without indices.
	EXPECT_FLOAT_EQ(primitive->getAverageEdgeLength(), 4.0f);
	EXPECT_FLOAT_EQ(collect(*appearance)[1]->getAverageEdgeLength(), -1.0f);
}

TEST_F(MeshAppearanceTest, worldProjectionWritesTheHeadingAndPlaceIntoAMaterialOfItsOwn)
{
	kit.writeFile("appearance/world.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/world.sht"}}).toIff());
	std::shared_ptr<MeshAppearance> const first = makeMesh("appearance/world.msh");
	std::shared_ptr<MeshAppearance> const second = makeMesh("appearance/world.msh");
	std::shared_ptr<ShaderPrimitive> const primitive = collect(*first)[0];
	std::shared_ptr<ShaderPrimitive> const other = collect(*second)[0];
	// A world-projection shader makes the mesh hand out this primitive kind instead of the local
	// one.
	ASSERT_TRUE(dynamic_cast<MeshAppearanceTemplate::Primitive::WorldProjectionShaderPrimitive const *>(primitive.get()));

	// A quarter turn to the right: the forward axis points along +x.
	Transform transform(Vector(10.0f, 0.0f, -4.0f));
	transform.yaw_l(Math::cms_halfPi);
	first->updateShaderPrimitives(CameraView(), transform);
	second->updateShaderPrimitives(CameraView(), Transform(Vector(1.0f, 2.0f, 3.0f)));

	// The constant holds the heading in A, x in R and z in G, with B zero; the y of the position
	// is not stored.
	FloatArgb const value = primitive->getShader()->getMaterial().getFloatArgbConstant(CrcString("transform_o2w"));
	EXPECT_NEAR(value.getA(), Math::cms_halfPi, 1e-6f);
	EXPECT_NEAR(value.getR(), 10.0f, 1e-6f);
	EXPECT_NEAR(value.getG(), -4.0f, 1e-6f);
	EXPECT_EQ(value.getB(), 0.0f);

	// Each appearance has a material of its own, so updating the second does not overwrite the
	// first's values.
	EXPECT_NE(&primitive->getShader()->getMaterial(), &other->getShader()->getMaterial());
	FloatArgb const otherValue = other->getShader()->getMaterial().getFloatArgbConstant(CrcString("transform_o2w"));
	// The second appearance was placed at (1, 2, 3), so R is 1 and G is 3.
	EXPECT_NEAR(otherValue.getR(), 1.0f, 1e-6f);
	EXPECT_NEAR(otherValue.getG(), 3.0f, 1e-6f);

	// A shader handed in is copied, not written into.
	std::shared_ptr<Shader> const given = ShaderTemplateList::fetchModifiableShader(CrcString("shader/world.sht"));
	std::shared_ptr<ShaderPrimitive> const made = first->getMeshAppearanceTemplate()->getPrimitive(0)->createShaderPrimitive(given);
	EXPECT_NE(made->getShader(), given);
	// Updating with the transform that gave R = 10 above changes only the copy, so the shader
	// handed in keeps a different value.
	made->update(CameraView(), transform, std::shared_ptr<Extent const>());
	EXPECT_NE(given->getMaterial().getFloatArgbConstant(CrcString("transform_o2w")).getR(), 10.0f);
}

TEST_F(MeshAppearanceTest, aPrimitiveOfAnEmptyGeometryIsDroppedAndAMeshWithoutRenderExtentDrawsButIsNotHit)
{
	// A geometry form with a version tag and no primitives.
	write("geometry/empty.geo", DataFileBuilder().form("GEOM").form("0000").end().end());
	kit.writeFile("appearance/hollow.msh", meshFile("geometry/empty.geo", {{"shader/solid.sht", "shader/solid.sht"}}).toIff());
	std::shared_ptr<MeshAppearance> const hollow = makeMesh("appearance/hollow.msh");
	EXPECT_TRUE(collect(*hollow).empty());
	ASSERT_EQ(warnings().size(), 1u);
	EXPECT_EQ(warnings()[0], "MeshAppearanceTemplate: appearance/hollow.msh: geometry geometry/empty.geo has no primitive, primitive dropped");

	RenderExtent none;
	none.kind = RenderExtent::K_none;
	kit.writeFile("appearance/unbounded.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}}, none).toIff());
	std::shared_ptr<MeshAppearance> const unbounded = makeMesh("appearance/unbounded.msh");
	// With no render extent written, the appearance reports none.
	EXPECT_FALSE(unbounded->getRenderExtent());
	unbounded->updateShaderPrimitives(CameraView(), Transform(Vector(0.0f, 0.0f, 3.0f)));
	std::vector<std::shared_ptr<ShaderPrimitive>> const primitives = collect(*unbounded);
	ASSERT_EQ(primitives.size(), 1u);
	// With no render extent, the primitive's bounds come from its own square around the origin,
	// moved by the transform to (0, 0, 3).
	expectNear(primitives[0]->getSphere_w().getCentre(), Vector(0.0f, 0.0f, 3.0f), 1e-6f, "its own bounds");
	Vector hitPoint;
	// Without a render extent, a segment straight through the square still misses.
	EXPECT_FALSE(unbounded->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f)));
	EXPECT_FALSE(unbounded->collide(Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f), hitPoint));
}

TEST_F(MeshAppearanceTest, aCompositeOfMeshesDrawsEachChildAtTheTransformTimesItsEntry)
{
	kit.writeFile("appearance/one.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}}).toIff());
	kit.writeFile("appearance/two.msh", meshFile("geometry/pair.geo", {{"shader/solid.sht", "shader/solid.sht"}, {"shader/other.sht", "shader/other.sht"}}).toIff());
	Transform turned(Vector(0.0f, 3.0f, 0.0f));
	turned.yaw_l(0.5f);
	std::vector<std::pair<std::string, Transform>> const children{{"appearance/one.msh", Transform(Vector(5.0f, 0.0f, 0.0f))}, {"appearance/two.msh", turned}};
	kit.writeFile("appearance/both.apt", compositeFile(children).toIff());

	// Goes through the appearance template list, which picks the composite kind from the file
	// itself.
	std::shared_ptr<Appearance> const appearance = AppearanceTemplateList::createAppearance(CrcString("appearance/both.apt"), nullptr);
	ASSERT_TRUE(appearance);
	Transform placed(Vector(-1.0f, 0.0f, 8.0f));
	placed.yaw_l(-1.0f);
	appearance->updateShaderPrimitives(CameraView(), placed);
	std::vector<std::shared_ptr<ShaderPrimitive>> const primitives = collect(*appearance);
	ASSERT_EQ(primitives.size(), 3u);
	// Each child's entry transform is multiplied on the right of the placement. The two primitives
	// of two.msh both take the turned entry, and the order follows the children and then their
	// entries.
	Transform const expected[3] = {placed.multiply(children[0].second), placed.multiply(turned), placed.multiply(turned)};
	for (int i = 0; i < 3; ++i)
		EXPECT_TRUE(primitives[static_cast<size_t>(i)]->getTransform_o2w().isApproximately(expected[i], 1e-5f)) << i;

	// The mesh kind's render switch leaves the composite's mesh children out.
	EXPECT_TRUE(AppearanceTemplateList::isRenderEnabled(MeshAppearanceTemplate::cms_tag));
}
