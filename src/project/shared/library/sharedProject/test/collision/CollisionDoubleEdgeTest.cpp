// Two-sided walls cut into hand-written rooms: where they may stand, the halves they make and
// the queries they block, taking them down again, two on one room, a misplaced one, and what the
// registered objects around a new wall are told.
#include "CollisionTestKit.h"

#include "shared/collision/CollisionEvents.h"
#include "shared/motion/MotionEvents.h"
#include "shared/object/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace CollisionTestKit;

namespace CollisionDoubleEdgeTestNamespace
{
	class CollisionDoubleEdges : public CollisionTest
	{
	};

	class CollisionDoubleEdgeObjects : public CollisionKitTest
	{
	};

	// Prints each corner's x and y with "%.3g", so with at most three significant digits. For
	// example, 0.35355 prints as 0.354 and 9.6464 as 9.65, while whole numbers print bare, as in
	// (5,0). The expected strings below depend on this rounding.
	std::string describe(Collision::Polygon const & polygon)
	{
		std::string text;
		for (Collision::Corner const & corner : polygon)
		{
			char buffer[64];
			snprintf(buffer, sizeof(buffer), "(%.3g,%.3g)", static_cast<double>(corner.position.x), static_cast<double>(corner.position.y));
			text += buffer;
		}
		return text;
	}

	// True when resolvePosition fails to move from `from` to `to`. The resolved position itself is
	// ignored.
	bool blocks(Collision const & collision, Vector2d const & from, Vector2d const & to)
	{
		Vector2d resolved;
		return !collision.resolvePosition(from, to, resolved, 0.1f);
	}
}

using namespace CollisionDoubleEdgeTestNamespace;

// Each end must lie near a corner of one polygon, and the two corners must differ and not be
// neighbours, counting the last and first corners as neighbours. The boundary is strict: (0.5,0)
// lies exactly 0.5 from the corner (0,0), and with a tolerance of 0.5 it is refused. A wall
// between two points inside the tolerance, such as (0.2,0.1) to (10,9.8), is accepted.
TEST_F(CollisionDoubleEdges, aWallNeedsTwoCornersOfOnePolygonThatAreNeitherNeighboursNorTheSame)
{
	std::shared_ptr<Collision> const room = load(makeSquareRoom());
	struct Row
	{
		char const * what;
		Vector2d a;
		Vector2d b;
		float tolerance;
		bool placed;
	};
	for (Row const & row : {Row{"the diagonal", Vector2d(0.2f, 0.1f), Vector2d(10.0f, 9.8f), 0.5f, true}, Row{"neighbours 0 and 1", Vector2d(0.0f, 0.0f), Vector2d(0.0f, 10.0f), 0.5f, false},
			 Row{"first and last", Vector2d(0.0f, 0.0f), Vector2d(10.0f, 0.0f), 0.5f, false}, Row{"last and first", Vector2d(10.0f, 0.0f), Vector2d(0.0f, 0.0f), 0.5f, false},
			 Row{"one corner", Vector2d(0.0f, 0.0f), Vector2d(0.1f, 0.1f), 0.5f, false}, Row{"out of tolerance", Vector2d(0.5f, 0.0f), Vector2d(10.0f, 10.0f), 0.5f, false},
			 Row{"nowhere", Vector2d(50.0f, 50.0f), Vector2d(60.0f, 60.0f), 0.5f, false}})
		EXPECT_EQ(room->canPlaceDoubleEdge(row.a, row.b, row.tolerance), row.placed) << row.what;

	// Gives one index per point, or -1 where no corner is in tolerance. (0.1,0) matches corner 0
	// while (5,5) matches none, so the call returns false.
	std::vector<int32> corners;
	Collision::Polygon const & square = room->getPolygons()[0];
	EXPECT_FALSE(Collision::findNearestCorners(square, {Vector2d(0.1f, 0.0f), Vector2d(5.0f, 5.0f)}, 0.5f, corners));
	EXPECT_EQ(corners, (std::vector<int32>{0, -1}));
}

// The cut takes the room out of its place and appends its two halves, so the block moves to index
// 0. Each half starts and ends at the wall's two ends. In the bevelled row, the sharp corners at
// (0,0) and (10,10) are replaced by bevel corners near them, while the right-angled gated room
// keeps its own corners. Removing the wall appends one merged polygon after the block, with the
// room's original corners.
TEST_F(CollisionDoubleEdges, addingAndRemovingAWallCutsThePolygonBothWaysAndRestoresItAtTheEnd)
{
	struct Row
	{
		char const * what;
		CollisionFiles::Polygon room;
		Vector2d a;
		Vector2d b;
		Vector2d left;
		Vector2d right;
		char const * halves;
		char const * merged;
	};
	for (Row const & row : {Row{"at right angles", makeGatedRoom(), Vector2d(5.0f, 0.0f), Vector2d(5.0f, 10.0f), Vector2d(2.0f, 5.0f), Vector2d(8.0f, 5.0f),
								"(5,0)(0,0)(0,5)(0,10)(5,10) (5,10)(10,10)(10,5)(10,0)(5,0)", "(5,0)(0,0)(0,5)(0,10)(5,10)(10,10)(10,5)(10,0)"},
			 Row{"bevelled", CollisionFiles::makeRoom(0.0f, 0.0f, 10.0f, 10.0f), Vector2d(0.0f, 0.0f), Vector2d(10.0f, 10.0f), Vector2d(2.0f, 8.0f), Vector2d(8.0f, 2.0f),
				 "(0.354,0.354)(0,0.5)(0,10)(9.5,10)(9.65,9.65) (9.65,9.65)(10,9.5)(10,0)(0.5,0)(0.354,0.354)", "(0,0)(0,10)(10,10)(10,0)"}})
	{
		// A block elsewhere stays first.
		std::shared_ptr<Collision> const collision = load(CollisionFiles::File{{row.room, CollisionFiles::makeBlock(20.0f, 0.0f, 22.0f, 2.0f)}});
		// Visibility is computed before the cut, so the cut must find the points again. The clone
		// check below compares the two.
		collision->findPointsOfVisibility();
		collision->buildVisibilityGraph();
		std::vector<Collision::Polygon> const before = collision->getPolygons();
		// With no wall yet, the left point can reach the right one.
		EXPECT_FALSE(blocks(*collision, row.left, row.right)) << row.what;

		Collision::DoubleEdge record;
		// The record keeps the ends exactly as they were passed.
		ASSERT_TRUE(collision->addDoubleEdge(row.a, row.b, record, 0.5f, "gate")) << row.what;
		EXPECT_EQ(record.pointA, row.a) << row.what;
		EXPECT_EQ(record.pointB, row.b) << row.what;
		ASSERT_EQ(collision->getPolygons().size(), 3u) << row.what;
		EXPECT_EQ(describe(collision->getPolygons()[1]) + " " + describe(collision->getPolygons()[2]), row.halves) << row.what;
		// The wall is two-sided, so movement is blocked in both directions.
		EXPECT_TRUE(blocks(*collision, row.left, row.right)) << row.what;
		EXPECT_TRUE(blocks(*collision, row.right, row.left)) << row.what;
		// The points of visibility were found again in the new polygons (a copy finds each).
		EXPECT_EQ(collision->clone()->getPointsOfVisibility().size(), collision->getPointsOfVisibility().size()) << row.what;

		collision->removeDoubleEdge(record);
		ASSERT_EQ(collision->getPolygons().size(), 2u) << row.what;
		// The untouched block is now first and matches its earlier copy.
		EXPECT_EQ(describe(collision->getPolygons()[0]), describe(before[1])) << row.what;
		Collision::Polygon const & merged = collision->getPolygons()[1];
		EXPECT_EQ(describe(merged), row.merged) << row.what;
		EXPECT_FALSE(blocks(*collision, row.left, row.right)) << row.what;
		EXPECT_FALSE(blocks(*collision, row.right, row.left)) << row.what;
		// Every corner as it was, the chord's two recomputed among them.
		for (Collision::Corner const & corner : merged)
			for (Collision::Corner const & original : before[0])
				if (corner.position == original.position)
				{
					EXPECT_NEAR(corner.extrusion.x, original.extrusion.x, 1e-5f) << row.what;
					EXPECT_NEAR(corner.extrusion.y, original.extrusion.y, 1e-5f) << row.what;
					EXPECT_NEAR(corner.edgeNormal.x, original.edgeNormal.x, 1e-5f) << row.what;
					EXPECT_NEAR(corner.edgeNormal.y, original.edgeNormal.y, 1e-5f) << row.what;
				}
	}
	// Neither row may raise a warning, either when the wall goes up or when it comes down.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionDoubleEdges, aSecondWallCutsAHalfOfTheFirstAndBothComeDownAgain)
{
	std::shared_ptr<Collision> const collision = load(CollisionFiles::File{{makeGatedRoom()}});
	Collision::DoubleEdge gate;
	ASSERT_TRUE(collision->addDoubleEdge(Vector2d(5.0f, 0.0f), Vector2d(5.0f, 10.0f), gate, 0.5f, "gate"));
	Collision::DoubleEdge corner;
	// (0,5) and (5,10) are both corners of the gate's left half, so this wall splits that half.
	// The result is three polygons: the right half and two pieces of the left.
	ASSERT_TRUE(collision->addDoubleEdge(Vector2d(0.0f, 5.0f), Vector2d(5.0f, 10.0f), corner, 0.5f, "corner"));
	ASSERT_EQ(collision->getPolygons().size(), 3u);
	// The first query crosses only the second wall, and the second query crosses only the gate.
	EXPECT_TRUE(blocks(*collision, Vector2d(1.0f, 9.0f), Vector2d(2.0f, 5.0f)));
	EXPECT_TRUE(blocks(*collision, Vector2d(2.0f, 5.0f), Vector2d(8.0f, 5.0f)));

	// The gate's left half comes back last in the list, after its right half: both list (5, 0)
	// and (5, 10) at their ends, and only the chord's direction tells them apart.
	collision->removeDoubleEdge(corner);
	collision->removeDoubleEdge(gate);
	ASSERT_EQ(collision->getPolygons().size(), 1u);
	// After both removals the room has the same eight corners, from (5,0), as after a single cut
	// and restore.
	EXPECT_EQ(describe(collision->getPolygons()[0]), "(5,0)(0,0)(0,5)(0,10)(5,10)(10,10)(10,5)(10,0)");
	EXPECT_FALSE(blocks(*collision, Vector2d(1.0f, 9.0f), Vector2d(8.0f, 5.0f)));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(CollisionDoubleEdges, aMisplacedWallWarnsAndChangesNothingAndMissingHalvesStayCut)
{
	std::shared_ptr<Collision> const collision = load(CollisionFiles::File{{makeGatedRoom()}});
	Collision::DoubleEdge record;
	// (5,0) and (0,0) are neighbouring corners of the gated room, so no wall is made. The call
	// returns false, warns once with the given name and both ends, and leaves the polygons and the
	// record's corner lists unchanged.
	EXPECT_FALSE(collision->addDoubleEdge(Vector2d(5.0f, 0.0f), Vector2d(0.0f, 0.0f), record, 0.5f, "object/gate.iff"));
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING collision unable to locate edge to add for object/gate.iff at (5,0)-(0,0)"}));
	EXPECT_EQ(collision->getPolygons().size(), 1u);
	EXPECT_TRUE(record.firstStartCorners.empty());
	// Cleared so the next check sees only the removal's warning.
	m_errors.clear();

	ASSERT_TRUE(collision->addDoubleEdge(Vector2d(5.0f, 0.0f), Vector2d(5.0f, 10.0f), record, 0.5f, "gate"));
	Collision::DoubleEdge elsewhere = record;
	// Points the first half's start corner at a place outside the room. Removal cannot find the
	// halves, so it warns and leaves both halves in place.
	elsewhere.firstStartCorners = {Vector2d(50.0f, 50.0f)};
	collision->removeDoubleEdge(elsewhere);
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING Unable to find the specified polygons when removing a double edge from the collision graph"}));
	EXPECT_EQ(collision->getPolygons().size(), 2u);
}

TEST_F(CollisionDoubleEdgeObjects, anObjectInTheCutIsToldToFindItsPathAgainOrIsFrozenAtTheWall)
{
	std::shared_ptr<Collision> const collision = load(CollisionFiles::File{{makeGatedRoom()}});
	std::shared_ptr<Object> const aside = std::make_shared<Object>();
	// Vector takes (x, y, z) and the ground position is (x, z), so this object stands at (2,5) in
	// the left half, away from the wall.
	aside->setPosition_p(Vector(2.0f, 0.0f, 5.0f));
	std::shared_ptr<Object> const inTheGate = std::make_shared<Object>();
	// At (5.2,5), only 0.2 from the chord at x = 5.
	inTheGate->setPosition_p(Vector(5.2f, 0.0f, 5.0f));
	std::shared_ptr<Object> const outside = std::make_shared<Object>();
	// At (20,5), outside the room, so it is never told anything.
	outside->setPosition_p(Vector(20.0f, 0.0f, 5.0f));
	std::shared_ptr<Object> const unregistered = std::make_shared<Object>();
	unregistered->setPosition_p(Vector(5.2f, 0.0f, 5.0f));
	MotionListener asideListener(*aside, 0.5f);
	MotionListener gateListener(*inTheGate, 0.5f);
	MotionListener outsideListener(*outside, 0.5f);
	MotionListener unregisteredListener(*unregistered, 0.5f);
	for (Object * const object : {aside.get(), inTheGate.get(), outside.get(), unregistered.get()})
		collision->registerObject(*object);
	// Taken off again before the wall goes up, so the same spot as inTheGate brings no message.
	collision->unregisterObject(*unregistered);

	Collision::DoubleEdge record;
	ASSERT_TRUE(collision->addDoubleEdge(Vector2d(5.0f, 0.0f), Vector2d(5.0f, 10.0f), record, 0.5f, "gate"));
	// Inside a cut polygon but clear of the wall, so it is only told to revalidate.
	EXPECT_EQ(asideListener.told, (std::vector<std::string>{"revalidate"}));
	// The nearest wall is the right half's chord moved out by 0.6; it faces along +z.
	EXPECT_EQ(gateListener.told, (std::vector<std::string>{"freeze (5.6,5) facing (5.6,6)"}));
	EXPECT_TRUE(outsideListener.told.empty());
	EXPECT_TRUE(unregisteredListener.told.empty());

	// Taking the wall down tells nobody.
	collision->removeDoubleEdge(record);
	// The counts stay at one, showing the removal sent nothing new.
	EXPECT_EQ(asideListener.told.size(), 1u);
	EXPECT_EQ(gateListener.told.size(), 1u);
	for (Object * const object : {aside.get(), inTheGate.get(), outside.get()})
		collision->unregisterObject(*object);
}
