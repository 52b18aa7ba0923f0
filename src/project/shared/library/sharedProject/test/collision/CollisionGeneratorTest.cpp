// The collision generator on floor meshes that the tests write through the engine's extents and
// hang on objects: the outline of the floor, what counts as floor and as one vertex, outlines
// that do not close, the merge of straight runs, the bevel of sharp corners, mitred extrusions,
// the parts of composite extents and the children of spawners; and a zone too large for a file.
#include "CollisionTestKit.h"

#include "shared/collision/CollisionEdgePropertyTemplate.h"
#include "shared/collision/CollisionGenerator.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CrcString.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/math/Math.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplate.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestAppearances.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// This file is compiled together with others of its folder: its names stay apart.
namespace CollisionGeneratorTestScope
{

using namespace CollisionTestKit;

namespace CollisionGeneratorTestNamespace
{
	char const * const cs_spawnerClassName = "SpawnerPropertyTemplate";

	// Stands for the spawner's template: only its tag is asked.
	class SpawnerPropertyTemplate : public PropertyTemplateTemplate<makeTag("SPAW"), &cs_spawnerClassName, makeTag("0000")>
	{
	public:
		using PropertyTemplateTemplate::PropertyTemplateTemplate;

		Tag getBasePropertyTag() const override { return cms_tag; }
		std::shared_ptr<Property> createProperty(Object &) const override { return nullptr; }
	};

	struct Mesh
	{
		std::vector<Vector> positions;
		std::vector<uint16> indices;
	};

	std::shared_ptr<Extent> makeExtent(Mesh const & mesh)
	{
		return std::make_shared<IndexedTriangleListExtent>(IndexedTriangleList(mesh.positions, mesh.indices));
	}

	// An object whose appearance's template has the extent for its collision.
	std::shared_ptr<Object> makeObject(std::shared_ptr<Extent const> const & extent, Transform const & transform = Transform::identity, std::shared_ptr<ObjectTemplate const> const & objectTemplate = nullptr)
	{
		std::shared_ptr<Object> const object = objectTemplate ? std::make_shared<Object>(objectTemplate) : std::make_shared<Object>();
		object->setTransform_o2p(transform);
		if (extent)
		{
			std::shared_ptr<SharedFormTestAppearanceTemplate> const appearanceTemplate = std::make_shared<SharedFormTestAppearanceTemplate>(CrcString("appearance/floor.apt"));
			appearanceTemplate->setCollisionExtent(extent);
			object->setAppearance(appearanceTemplate->createAppearance(object.get()));
		}
		return object;
	}

	std::shared_ptr<Object> makeFloor(Mesh const & mesh)
	{
		return makeObject(makeExtent(mesh));
	}

	// Triangles counter-clockwise seen from above (x right, z up the page): facing up.
	Mesh makeQuad(float const side, float const cornerHeight)
	{
		return Mesh{{Vector(0.0f, 0.0f, 0.0f), Vector(side, 0.0f, 0.0f), Vector(side, 0.0f, side), Vector(0.0f, cornerHeight, side)}, {0, 1, 2, 0, 2, 3}};
	}

	std::string describe(Vector2d const & point)
	{
		char text[64];
		snprintf(text, sizeof(text), "(%g,%g)", static_cast<double>(point.x), static_cast<double>(point.y));
		return text;
	}

	std::string describe(Collision::Polygon const & polygon)
	{
		std::string text;
		for (Collision::Corner const & corner : polygon)
			text += describe(corner.position);
		return text;
	}

	std::string describe(Collision const & collision)
	{
		std::string text;
		for (Collision::Polygon const & polygon : collision.getPolygons())
			text += "[" + describe(polygon) + "]";
		return text;
	}

	bool holds(Collision::Polygon const & polygon, Vector2d const & point)
	{
		for (Collision::Corner const & corner : polygon)
			if (corner.position.magnitudeBetween(point) < 1e-5f)
				return true;
		return false;
	}

	// The engine with its object systems, which the objects' appearances need.
	class CollisionGeneratorTest : public CollisionKitTest
	{
	};
}

using namespace CollisionGeneratorTestNamespace;

// ======================================================================

TEST_F(CollisionGeneratorTest, twoTrianglesSharingAnEdgeGiveTheQuadsOutlineWithWallsFacingInAndMitredCorners)
{
	std::shared_ptr<Collision> const collision = Collision::generate({makeFloor(makeQuad(2.0f, 0.0f))});
	ASSERT_EQ(collision->getPolygons().size(), 1u);
	Collision::Polygon const & quad = collision->getPolygons()[0];
	EXPECT_EQ(describe(quad), "(2,2)(2,0)(0,0)(0,2)");
	Vector2d const normals[] = {Vector2d(-1.0f, 0.0f), Vector2d(0.0f, 1.0f), Vector2d(1.0f, 0.0f), Vector2d(0.0f, -1.0f)};
	// At a right angle the mitre is the sum of the two edges' normals.
	Vector2d const extrusions[] = {Vector2d(-1.0f, -1.0f), Vector2d(-1.0f, 1.0f), Vector2d(1.0f, 1.0f), Vector2d(1.0f, -1.0f)};
	for (size_t i = 0; i < 4; ++i)
	{
		EXPECT_EQ(quad[i].edgeNormal, normals[i]) << i;
		EXPECT_NEAR(quad[i].extrusion.x, extrusions[i].x, 1e-6f) << i;
		EXPECT_NEAR(quad[i].extrusion.y, extrusions[i].y, 1e-6f) << i;
	}
	EXPECT_TRUE(collision->getErrors().empty());
	EXPECT_TRUE(m_errors.warnings().empty());

	// A mover inside stays inside.
	Vector2d result;
	EXPECT_FALSE(collision->resolvePosition(Vector2d(1.0f, 1.0f), Vector2d(5.0f, 1.0f), result, 0.25f));
	EXPECT_NEAR(result.x, 1.74f, 1e-5f);
}

TEST_F(CollisionGeneratorTest, theFloorIsWithinATenthOfHeightZeroAndPointsWithinATenthOnBothAxesAreOneVertex)
{
	struct Row
	{
		char const * what;
		std::vector<std::shared_ptr<Object>> objects;
		char const * polygons;
	};
	// The two triangles of a quad of side 0.8 on objects of their own, the second one's corners
	// on the common edge moved.
	auto const halves = [](float const dx, float const dz) {
		Mesh const first{{Vector(0.0f, 0.0f, 0.0f), Vector(0.8f, 0.0f, 0.0f), Vector(0.8f, 0.0f, 0.8f)}, {0, 1, 2}};
		Mesh const second{{Vector(dx, 0.0f, dz), Vector(0.8f + dx, 0.0f, 0.8f + dz), Vector(0.0f, 0.0f, 0.8f)}, {0, 1, 2}};
		return std::vector<std::shared_ptr<Object>>{makeFloor(first), makeFloor(second)};
	};
	Row const rows[] = {
		{"a corner at height 0.1", {makeFloor(makeQuad(0.9f, 0.1f))}, "[(0.9,0.9)(0.9,0)(0,0)(0,0.9)]"},
		{"a corner at height -0.1", {makeFloor(makeQuad(0.9f, -0.1f))}, "[(0.9,0.9)(0.9,0)(0,0)(0,0.9)]"},
		// The triangle using it adds nothing: the other one alone.
		{"a corner at height 0.11", {makeFloor(makeQuad(0.9f, 0.11f))}, "[(0,0)(0.9,0.9)(0.9,0)]"},
		{"corners 0.09 apart on both axes", halves(0.09f, 0.09f), "[(0.8,0.8)(0.8,0)(0,0)(0,0.8)]"},
		{"corners 0.1 apart in x", halves(0.1f, 0.0f), "[(0,0)(0.8,0.8)(0.8,0)][(0.1,0)(0,0.8)(0.9,0.8)]"},
	};
	for (Row const & row : rows)
		EXPECT_EQ(describe(*Collision::generate(row.objects)), row.polygons) << row.what;
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionGeneratorTest, anOutlineThatDoesNotCloseWarnsAtEachBadVertexAndGivesItsEdgesAsErrorSegmentsAlone)
{
	// A big triangle beside two small ones whose common corner (1, 1) lies on its long edge.
	Mesh const tJunction{{Vector(0.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 2.0f), Vector(2.0f, 0.0f, 2.0f), Vector(1.0f, 0.0f, 1.0f)},
		{0, 1, 2, 1, 3, 4, 4, 3, 2}};
	std::shared_ptr<Collision> const collision = Collision::generate({makeFloor(tJunction)});
	EXPECT_TRUE(collision->getPolygons().empty());
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{
		"WARNING vertex 1 has 2 edges coming from it (vertex at 0,2)", "WARNING vertex 1 has 2 edges going to it (vertex at 0,2)",
		"WARNING vertex 2 has 2 edges coming from it (vertex at 2,0)", "WARNING vertex 2 has 2 edges going to it (vertex at 2,0)"}));
	// Every edge at a bad vertex, the long edge once for each of its ends.
	std::string errors;
	for (Collision::Segment const & segment : collision->getErrors())
		errors += describe(Vector2d(segment.x1, segment.y1)) + "-" + describe(Vector2d(segment.x2, segment.y2)) + " ";
	EXPECT_EQ(errors, "(0,0)-(0,2) (0,2)-(2,0) (1,1)-(0,2) (0,2)-(2,2) (0,2)-(2,0) (2,0)-(0,0) (2,0)-(1,1) (2,2)-(2,0) ");

	m_errors.clear();
	collision->validate();
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING collision has saved errors from t-junctions"}));
}

TEST_F(CollisionGeneratorTest, theMidpointsOfStraightRunsGo)
{
	// A fan of eight triangles about (1, 1): each side of the square has its midpoint.
	Mesh fan{{Vector(1.0f, 0.0f, 1.0f)}, {}};
	Vector2d const ring[] = {Vector2d(0.0f, 0.0f), Vector2d(1.0f, 0.0f), Vector2d(2.0f, 0.0f), Vector2d(2.0f, 1.0f), Vector2d(2.0f, 2.0f), Vector2d(1.0f, 2.0f),
		Vector2d(0.0f, 2.0f), Vector2d(0.0f, 1.0f)};
	for (Vector2d const & point : ring)
		fan.positions.push_back(Vector(point.x, 0.0f, point.y));
	for (uint16 i = 0; i < 8; ++i)
		fan.indices.insert(fan.indices.end(), {0, static_cast<uint16>(1 + i), static_cast<uint16>(1 + (i + 1) % 8)});
	EXPECT_EQ(describe(*Collision::generate({makeFloor(fan)})), "[(2,0)(0,0)(0,2)(2,2)]");
}

TEST_F(CollisionGeneratorTest, aSharpCornerBetweenLongEdgesIsCutHalfAUnitAlongEachAndAShortOneStays)
{
	// A 30-degree corner at the origin between edges of the given length, the other corners
	// wider than a right angle.
	auto const kite = [](float const length) {
		float const c = length * 0.9659258f;
		float const s = length * 0.2588190f;
		float const tip = length * 1.1f;
		return Mesh{{Vector(0.0f, 0.0f, 0.0f), Vector(c, 0.0f, -s), Vector(tip, 0.0f, 0.0f), Vector(c, 0.0f, s)}, {0, 1, 2, 0, 2, 3}};
	};

	Collision::Polygon const cut = Collision::generate({makeFloor(kite(2.0f))})->getPolygons().at(0);
	EXPECT_EQ(cut.size(), 5u);
	EXPECT_FALSE(holds(cut, Vector2d(0.0f, 0.0f)));
	EXPECT_TRUE(holds(cut, Vector2d(0.4829629f, 0.1294095f))) << describe(cut);
	EXPECT_TRUE(holds(cut, Vector2d(0.4829629f, -0.1294095f))) << describe(cut);

	Collision::Polygon const kept = Collision::generate({makeFloor(kite(0.9f))})->getPolygons().at(0);
	EXPECT_EQ(kept.size(), 4u);
	EXPECT_TRUE(holds(kept, Vector2d(0.0f, 0.0f))) << describe(kept);

	// The corner rule itself: only turns into the floor sharper than a right angle.
	Collision::Polygon right{{Vector2d(0.0f, 0.0f), Vector2d(), Vector2d()}, {Vector2d(0.0f, 2.0f), Vector2d(), Vector2d()}, {Vector2d(2.0f, 0.0f), Vector2d(), Vector2d()}};
	EXPECT_FALSE(Collision::Generator::bevelCorner(right, 0));
	EXPECT_TRUE(Collision::Generator::bevelCorner(right, 1));
	EXPECT_EQ(right.size(), 4u);

	// A run: the cut's two new corners are wide, so a bevelled corner stands as two.
	Collision::Polygon narrow{{Vector2d(0.0f, 0.0f), Vector2d(), Vector2d()}, {Vector2d(1.9318517f, 0.5176381f), Vector2d(), Vector2d()},
		{Vector2d(2.2f, 0.0f), Vector2d(), Vector2d()}, {Vector2d(1.9318517f, -0.5176381f), Vector2d(), Vector2d()}};
	EXPECT_EQ(Collision::Generator::bevelRun(narrow, 1), 1);
	EXPECT_EQ(narrow.size(), 4u);
	EXPECT_EQ(Collision::Generator::bevelRun(narrow, 0), 2);
	ASSERT_EQ(narrow.size(), 5u);
	EXPECT_TRUE(holds(narrow, Vector2d(0.4829629f, 0.1294095f))) << describe(narrow);
	EXPECT_TRUE(holds(narrow, Vector2d(0.4829629f, -0.1294095f))) << describe(narrow);
}

TEST_F(CollisionGeneratorTest, compositePartsArePlacedByTheObjectThenThePartAndTheChildrenOfASpawnerAddNothing)
{
	// Object turned a quarter about y and moved to z = 5; its one part moved 10 along its own x.
	CompositeExtent::ChildList parts;
	parts.push_back({makeExtent(makeQuad(0.9f, 0.0f)), Transform(Vector(10.0f, 0.0f, 0.0f))});
	Transform turned(Vector(0.0f, 0.0f, 5.0f));
	turned.yaw_l(Math::cms_halfPi);
	std::shared_ptr<Extent const> const composite = std::make_shared<CompositeExtent>(parts);

	std::shared_ptr<Object> const parent = makeObject(nullptr);
	parent->addChildObject(makeObject(composite, turned), CrcString());
	Collision::Polygon const placed = Collision::generate({parent})->getPolygons().at(0);
	// (x, y, z) of the part's space is (z, y, -x - 10) + (0, 0, 5) in the world.
	for (Vector2d const & corner : {Vector2d(0.0f, -5.0f), Vector2d(0.0f, -5.9f), Vector2d(0.9f, -5.9f), Vector2d(0.9f, -5.0f)})
		EXPECT_TRUE(holds(placed, corner)) << describe(placed);

	std::shared_ptr<ObjectTemplate> const spawnerTemplate = std::make_shared<ObjectTemplate>(CrcString("object/spawner.obt"));
	spawnerTemplate->addBasePropertyTemplate(std::make_shared<SpawnerPropertyTemplate>(CrcString("object/spawner.obt")), false);
	std::shared_ptr<Object> const spawner = makeObject(makeExtent(makeQuad(0.9f, 0.0f)), Transform::identity, spawnerTemplate);
	spawner->addChildObject(makeObject(composite, turned), CrcString());
	// The spawner's own floor counts; its child's does not.
	EXPECT_EQ(describe(*Collision::generate({spawner})), "[(0.9,0.9)(0.9,0)(0,0)(0,0.9)]");
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionGeneratorTest, aZoneOfMorePolygonsThanAFileHoldsIsKeptWithOneWarningAndNotWritten)
{
	// 32,768 separate small triangles, on two objects (a mesh has 16-bit indices).
	std::vector<std::shared_ptr<Object>> objects;
	for (int object = 0; object < 2; ++object)
	{
		Mesh mesh;
		for (int row = 0; row < 128; ++row)
			for (int column = 0; column < 128; ++column)
			{
				float const x = static_cast<float>(column);
				float const z = static_cast<float>(row + 200 * object);
				uint16 const first = static_cast<uint16>(mesh.positions.size());
				mesh.positions.insert(mesh.positions.end(), {Vector(x, 0.0f, z), Vector(x + 0.5f, 0.0f, z), Vector(x + 0.5f, 0.0f, z + 0.5f)});
				mesh.indices.insert(mesh.indices.end(), {first, static_cast<uint16>(first + 1), static_cast<uint16>(first + 2)});
			}
		objects.push_back(makeFloor(mesh));
	}
	std::shared_ptr<Collision> const zone = Collision::generate(objects);
	EXPECT_EQ(zone->getPolygons().size(), 32768u);
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING collision has 32768 polygons; a collision file holds at most 32767"}));
	// Its walls stand all the same.
	Vector2d result;
	EXPECT_FALSE(zone->resolvePosition(Vector2d(100.2f, 300.1f), Vector2d(100.2f, 301.0f), result, 0.0f));

	m_errors.clear();
	DataFileBuilderWriter writer;
	EXPECT_FALSE(zone->write(writer));
	EXPECT_EQ(writer.getTree().describe(), "");
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING collision has 32768 polygons; a collision file holds at most 32767"}));
}

TEST_F(CollisionGeneratorTest, theStraightRunsKeepTheCornersAGateAttachesTo)
{
	// Two unit squares, one above the other: the run along each long side has a vertex at z = 1.
	Mesh const column{{Vector(0.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, 1.0f), Vector(1.0f, 0.0f, 2.0f), Vector(0.0f, 0.0f, 2.0f)},
		{0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5}};
	EXPECT_EQ(describe(*Collision::generate({makeFloor(column)})), "[(1,0)(0,0)(0,2)(1,2)]");

	// A gate 1 long across the middle, a child of a bare object, its ends within 0.1.
	DataFileBuilder edge;
	edge.form("CLSN").chunk("0000").f32(0.98f).f32(0.1f).str("gate_open").end().end();
	std::string const bytes = edge.toIff();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/gate.obt", bytes.data(), static_cast<int32>(bytes.size()));
	std::shared_ptr<ObjectTemplate> const gateTemplate = std::make_shared<ObjectTemplate>(CrcString("object/gate.obt"));
	gateTemplate->addBasePropertyTemplate(std::make_shared<CollisionEdgePropertyTemplate>(CrcString("object/gate.obt"), *reader), false);
	std::shared_ptr<Object> const holder = makeObject(nullptr);
	holder->addChildObject(makeObject(nullptr, Transform(Vector(0.5f, 0.0f, 1.0f)), gateTemplate), CrcString());
	EXPECT_EQ(describe(*Collision::generate({makeFloor(column), holder})), "[(1,1)(1,0)(0,0)(0,1)(0,2)(1,2)]");
	EXPECT_TRUE(m_errors.warnings().empty());
}
}
