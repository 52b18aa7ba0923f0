// Walking paths over hand-written collisions: the points of visibility and their graph, the
// straight, one-corner and searched paths, the distance test, and the search's order and bounds.
#include "CollisionTestKit.h"

#include "shared/collision/CollisionResolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace CollisionTestKit;

namespace CollisionPathTestNamespace
{
	// Runs each path test on a collision loaded with the kit's own configuration; it adds nothing
	// to CollisionTest.
	class CollisionPaths : public CollisionTest
	{
	};

	class DisabledCollisionPaths : public CollisionTest
	{
	protected:
		// Replaces the configuration the fixture loads so that enabled is false under
		// SharedProject/Collision. The last fixture test relies on this when it expects findPath
		// to return only the end and isWithinPathDistance to pass any distance.
		std::string getConfiguration() const override
		{
			return "[SharedProject/Collision]\nenabled=false\n";
		}
	};

	// A solid U, open upwards: its cup is x 1..5 above y 1, its arms reach y 6.
	CollisionFiles::File makeCup()
	{
		// Corner indices run 0 (0, 0), 1 (6, 0), 2 (6, 6), 3 (5, 6), 4 (5, 1), 5 (1, 1), 6 (1, 6),
		// 7 (0, 6). The cup floor's corners 4 and 5 are the two that are not points of visibility,
		// which is why the listed points skip from 3 to 6.
		return CollisionFiles::File{{CollisionFiles::makePolygon({Vector2d(0.0f, 0.0f), Vector2d(6.0f, 0.0f), Vector2d(6.0f, 6.0f), Vector2d(5.0f, 6.0f),
			Vector2d(5.0f, 1.0f), Vector2d(1.0f, 1.0f), Vector2d(1.0f, 6.0f), Vector2d(0.0f, 6.0f)})}};
	}

	// The same L-shaped room as the kit's, its inner corner (4, 4) made corner 0.
	CollisionFiles::File makeLShapedRoomFromItsInnerCorner()
	{
		// With the inner corner at index 0, its two walls are the polygon's last edge (5 to 0) and
		// its first edge (0 to 1). The one-corner case must then handle the wrap-around as well as
		// the ordinary corner 3.
		return CollisionFiles::File{{CollisionFiles::makePolygon({Vector2d(4.0f, 4.0f), Vector2d(10.0f, 4.0f), Vector2d(10.0f, 0.0f), Vector2d(0.0f, 0.0f),
			Vector2d(0.0f, 10.0f), Vector2d(4.0f, 10.0f)})}};
	}

	// The file's collision with its points of visibility and graph made as generation makes them.
	std::shared_ptr<Collision> loadWithGraph(CollisionFiles::File const & file)
	{
		std::shared_ptr<Collision> const collision = load(file);
		// load leaves the points empty, as the first test checks. buildVisibilityGraph links only
		// points already found, so the two calls must run in this order.
		collision->findPointsOfVisibility();
		collision->buildVisibilityGraph();
		return collision;
	}

	// ASSERT_EQ returns from this helper on a size mismatch, so the loop never indexes past either
	// sequence. Each coordinate is then compared within 1e-4 to absorb float rounding of moved-out
	// corners.
	void expectPath(std::deque<Vector2d> const & path, std::vector<Vector2d> const & expected, char const * what)
	{
		ASSERT_EQ(path.size(), expected.size()) << what;
		for (size_t i = 0; i < path.size(); ++i)
		{
			EXPECT_NEAR(path[i].x, expected[i].x, 1e-4f) << what << " point " << i;
			EXPECT_NEAR(path[i].y, expected[i].y, 1e-4f) << what << " point " << i;
		}
	}

	struct PathEnds
	{
		Vector2d from;
		Vector2d to;
	};

	// Points of visibility standing at the positions given, moved out by nothing.
	class LoosePoints
	{
	public:
		// Both extrusions are zero vectors, so each point stands exactly where it was given.
		// m_corners is filled completely before any address is taken, because a later push_back
		// could move its elements.
		explicit LoosePoints(std::vector<Vector2d> const & positions)
		{
			for (Vector2d const & position : positions)
				m_corners.push_back(Collision::Corner{position, Vector2d(), Vector2d()});
			for (Collision::Corner const & corner : m_corners)
				points.push_back(&corner);
		}

		// Pointers into m_corners, valid while this object lives. A point's index here is the id
		// that links and connections name in searchVisibilityGraph.
		std::vector<Collision::Corner const *> points;

	private:
		std::vector<Collision::Corner> m_corners;
	};
}

using namespace CollisionPathTestNamespace;

// In a room the one inner corner juts into the walkable space, while in the solid cup it is the
// outer corners that do.
TEST_F(CollisionPaths, onlyTheReflexCornersArePointsOfVisibilityInPolygonOrder)
{
	std::shared_ptr<Collision> const room = load(makeLShapedRoom());
	ASSERT_TRUE(room->getPointsOfVisibility().empty());
	room->findPointsOfVisibility();
	ASSERT_EQ(room->getPointsOfVisibility().size(), 1u);
	// Points of visibility are addresses of the polygon's own corners, so equality here means the
	// very corner 3 of polygon 0.
	EXPECT_EQ(room->getPointsOfVisibility()[0], &room->getPolygons()[0][3]);

	std::shared_ptr<Collision> const cup = load(makeCup());
	cup->findPointsOfVisibility();
	std::vector<Vector2d> positions;
	for (Collision::Corner const * const corner : cup->getPointsOfVisibility())
		positions.push_back(corner->position);
	// The cup's two inner corners turn the other way.
	EXPECT_EQ(positions, (std::vector<Vector2d>{Vector2d(0.0f, 0.0f), Vector2d(6.0f, 0.0f), Vector2d(6.0f, 6.0f), Vector2d(5.0f, 6.0f), Vector2d(1.0f, 6.0f), Vector2d(0.0f, 6.0f)}));
}

// Points are numbered in the order found, so index 3 is corner (5, 6) and index 4 is corner (1,
// 6).
TEST_F(CollisionPaths, theGraphLinksThePointsThatSeeEachOtherBothWaysWithEqualDistancesSorted)
{
	std::shared_ptr<Collision> const cup = loadWithGraph(makeCup());
	std::vector<Collision::Connection> const & connections = cup->getConnections();
	ASSERT_FALSE(connections.empty());
	for (size_t i = 1; i < connections.size(); ++i)
		EXPECT_TRUE(connections[i - 1].from < connections[i].from || (connections[i - 1].from == connections[i].from && connections[i - 1].to < connections[i].to)) << i;
	for (Collision::Connection const & connection : connections)
	{
		bool reversed = false;
		for (Collision::Connection const & other : connections)
			reversed = reversed || (other.from == connection.to && other.to == connection.from && other.distance == connection.distance);
		EXPECT_TRUE(reversed) << connection.from << "->" << connection.to;
	}
	// The bottom corners (0, 0) and (6, 0), 0.41 out on both: 6 + 2 × 0.41 apart.
	EXPECT_EQ(connections[0].from, 0);
	EXPECT_EQ(connections[0].to, 1);
	EXPECT_NEAR(connections[0].distance, 6.82f, 1e-4f);
	// The arm tops (5, 6) and (1, 6) see each other across the cup's mouth, above it.
	bool acrossTheMouth = false;
	for (Collision::Connection const & connection : connections)
		acrossTheMouth = acrossTheMouth || (connection.from == 3 && connection.to == 4);
	EXPECT_TRUE(acrossTheMouth);
	// The left arm stands between (1, 6) and (0, 0).
	for (Collision::Connection const & connection : connections)
		EXPECT_FALSE(connection.from == 0 && connection.to == 4);
}

// A room with a solid block at (4, 4)-(6, 6) in its middle.
TEST_F(CollisionPaths, aFreeLineIsItsEndAloneAndAnEndInsideAWallIsNoPathAndLeavesThePath)
{
	std::shared_ptr<Collision> const room = loadWithGraph(CollisionFiles::File{{CollisionFiles::makeRoom(0.0f, 0.0f, 10.0f, 10.0f), CollisionFiles::makeBlock(4.0f, 4.0f, 6.0f, 6.0f)}});
	// The deque starts with two stray points, so the single-point result shows that a found path
	// replaces the contents rather than appending to them.
	std::deque<Vector2d> path{Vector2d(-1.0f, -1.0f), Vector2d(-2.0f, -2.0f)};
	EXPECT_TRUE(room->findPath(Vector2d(1.0f, 1.0f), Vector2d(8.0f, 2.0f), path, 0.5f));
	expectPath(path, {Vector2d(8.0f, 2.0f)}, "free");

	// The end (5, 5) is inside the block. The copy shows that a failed search leaves the caller's
	// path exactly as it was.
	std::deque<Vector2d> const before = path;
	EXPECT_FALSE(room->findPath(Vector2d(1.0f, 5.0f), Vector2d(5.0f, 5.0f), path, 0.5f));
	expectPath(path, {before.begin(), before.end()}, "into the block");
	EXPECT_FALSE(room->isWithinPathDistance(Vector2d(1.0f, 5.0f), Vector2d(5.0f, 5.0f), 0.5f, 100.0f));
}

TEST_F(CollisionPaths, twoHitsOnEdgesMeetingAtOneCornerTurnThereMovedOutByTheRadiusAndAHundredth)
{
	struct Row
	{
		char const * what;
		CollisionFiles::File file;
	};
	// Both orderings of the same room must give the same turn, whichever index the shared corner
	// has.
	for (Row const & row : {Row{"inner corner 3", makeLShapedRoom()}, Row{"inner corner 0", makeLShapedRoomFromItsInnerCorner()}})
	{
		// No points of visibility: only the shared corner can give this path.
		std::shared_ptr<Collision> const room = load(row.file);
		std::deque<Vector2d> path;
		EXPECT_TRUE(room->findPath(Vector2d(2.0f, 8.0f), Vector2d(8.0f, 2.0f), path, 0.5f)) << row.what;
		// The turn is the inner corner (4, 4) moved back by the radius and a hundredth: 4 − 0.51 =
		// 3.49 on each axis.
		expectPath(path, {Vector2d(3.49f, 3.49f), Vector2d(8.0f, 2.0f)}, row.what);

		// 2 × |(2, 8) − (3.49, 3.49)| = 9.4995.
		EXPECT_TRUE(room->isWithinPathDistance(Vector2d(2.0f, 8.0f), Vector2d(8.0f, 2.0f), 0.5f, 9.51f)) << row.what;
		EXPECT_FALSE(room->isWithinPathDistance(Vector2d(2.0f, 8.0f), Vector2d(8.0f, 2.0f), 0.5f, 9.49f)) << row.what;
		// 4.7 is below even the first leg of about 4.75, and below the straight 8.49, so the
		// result is false before any corner is tried.
		EXPECT_FALSE(room->isWithinPathDistance(Vector2d(2.0f, 8.0f), Vector2d(8.0f, 2.0f), 0.5f, 4.7f)) << row.what;
	}
}

TEST_F(CollisionPaths, aroundTheCupThePathGoesThroughItsPointsOfVisibilityInOrderForAnyRadius)
{
	std::shared_ptr<Collision> const cup = loadWithGraph(makeCup());
	std::vector<Collision::Connection> const graph = cup->getConnections();
	for (float const radius : {0.2f, 0.6f})
	{
		// Each point of visibility on the path stands out from its corner by radius + 0.01 on both
		// axes. For radius 0.2 that is 0.21, giving (1.21, 6.21), (−0.21, 6.21) and (−0.21,
		// −0.21).
		float const out = radius + 0.01f;
		std::deque<Vector2d> path;
		EXPECT_TRUE(cup->findPath(Vector2d(3.5f, 2.0f), Vector2d(2.0f, -3.0f), path, radius)) << radius;
		// Out of the cup over the left arm, down its outer side, round its foot.
		expectPath(path, {Vector2d(1.0f + out, 6.0f + out), Vector2d(-out, 6.0f + out), Vector2d(-out, -out), Vector2d(2.0f, -3.0f)}, "around the cup");
		// The deque already holds four points, so the size check shows this call also replaces the
		// contents rather than appending to them.
		EXPECT_TRUE(CollisionResolution::findPath(*cup, Vector2d(3.5f, 2.0f), Vector2d(2.0f, -3.0f), path, radius)) << "the installed answer";
		EXPECT_EQ(path.size(), 4u);
	}
	// Queries leave the graph as it was built.
	ASSERT_EQ(cup->getConnections().size(), graph.size());

	// Hand-computed for radius 0.2: 4.7870 + 1.42 + 6.42 + 3.5592 = 16.1918.
	EXPECT_TRUE(cup->isWithinPathDistance(Vector2d(3.5f, 2.0f), Vector2d(2.0f, -3.0f), 0.2f, 16.2f));
	// 16.18 is below the summed 16.1918, so the check is false; 16.2 above it is true.
	EXPECT_FALSE(cup->isWithinPathDistance(Vector2d(3.5f, 2.0f), Vector2d(2.0f, -3.0f), 0.2f, 16.18f));
	// Already the first leg is too long.
	EXPECT_FALSE(cup->isWithinPathDistance(Vector2d(3.5f, 2.0f), Vector2d(2.0f, -3.0f), 0.2f, 4.0f));
}

TEST_F(CollisionPaths, connectionsReadInAnyOrderFindTheSamePathsAsSortedOnes)
{
	std::shared_ptr<Collision> const built = loadWithGraph(makeCup());
	CollisionFiles::File file = makeCup();
	// The cup's reflex corners, as findPointsOfVisibility lists them.
	file.pointsOfVisibility = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 6}, {0, 7}};
	// If the counts differed, the copied connection ids would refer to other corners.
	ASSERT_EQ(built->getPointsOfVisibility().size(), file.pointsOfVisibility.size());
	for (Collision::Connection const & connection : built->getConnections())
		file.connections.push_back({connection.from, connection.to, connection.distance});
	std::shared_ptr<Collision> const sorted = load(file);
	// Reversed, then every third one moved to the front.
	std::reverse(file.connections.begin(), file.connections.end());
	// After reversing, the elements at positions 0, 3, 6 and so on, counted by the mutable lambda,
	// move to the front with their relative order kept.
	std::stable_partition(file.connections.begin(), file.connections.end(), [n = 0](CollisionFiles::Connection const &) mutable { return n++ % 3 == 0; });
	std::shared_ptr<Collision> const shuffled = load(file);
	// Equal from/to sequences show that load sorts connections itself instead of keeping the
	// file's order.
	ASSERT_EQ(shuffled->getConnections().size(), sorted->getConnections().size());
	for (size_t i = 0; i < sorted->getConnections().size(); ++i)
	{
		EXPECT_EQ(shuffled->getConnections()[i].from, sorted->getConnections()[i].from) << i;
		EXPECT_EQ(shuffled->getConnections()[i].to, sorted->getConnections()[i].to) << i;
	}

	for (PathEnds const & move : {PathEnds{Vector2d(3.5f, 2.0f), Vector2d(2.0f, -3.0f)}, PathEnds{Vector2d(3.5f, 2.0f), Vector2d(8.0f, -1.0f)}, PathEnds{Vector2d(-2.0f, 7.0f), Vector2d(7.0f, -2.0f)}})
	{
		std::deque<Vector2d> expected;
		ASSERT_TRUE(sorted->findPath(move.from, move.to, expected, 0.3f));
		// More than one point means each compared path turns at least once, so the graph's order
		// matters to it.
		ASSERT_GT(expected.size(), 1u);
		std::deque<Vector2d> path;
		EXPECT_TRUE(shuffled->findPath(move.from, move.to, path, 0.3f));
		expectPath(path, {expected.begin(), expected.end()}, "shuffled");
	}
}

TEST_F(CollisionPaths, aroundOneCornerTheEndMustBeReachableFromTheFarWallForTheDistanceToo)
{
	// The forward move meets the pillar's left wall, the reverse one its top wall: one corner.
	// The end lies inside a small block above, whose wall faces the far wall's hit.
	Vector2d const from(-3.0f, 0.0f);
	Vector2d const to(0.0f, 1.35f);
	CollisionFiles::Polygon const pillar = CollisionFiles::makeBlock(-1.0f, -1.0f, 1.0f, 1.0f);
	std::shared_ptr<Collision> const open = load(CollisionFiles::File{{pillar}});
	// The second block, (−0.15, 1.25)-(0.15, 1.45), encloses the end (0, 1.35). Its bottom wall
	// faces the pillar's top wall, which the reverse move hits.
	std::shared_ptr<Collision> const walled = load(CollisionFiles::File{{pillar, CollisionFiles::makeBlock(-0.15f, 1.25f, 0.15f, 1.45f)}});
	std::deque<Vector2d> path;
	EXPECT_TRUE(open->findPath(from, to, path, 0.1f));
	EXPECT_TRUE(open->isWithinPathDistance(from, to, 0.1f, 100.0f));
	// A one-corner turn exists as in the open case, but the end cannot be reached from it, so both
	// queries must fail.
	EXPECT_FALSE(walled->findPath(from, to, path, 0.1f));
	EXPECT_FALSE(walled->isWithinPathDistance(from, to, 0.1f, 100.0f));
}

TEST_F(CollisionPaths, morePointsOfVisibilityThanTheGraphCanLinkAreReported)
{
	// 8,200 solid blocks: every corner of each is reflex.
	CollisionFiles::File file;
	// 82 rows of 100 blocks gives 8,200 blocks, at 4 corners each 32,800 points: 33 more than the
	// 32,767 the warning names as the graph's limit.
	for (int row = 0; row < 82; ++row)
		for (int column = 0; column < 100; ++column)
			file.polygons.push_back(CollisionFiles::makeBlock(2.0f * static_cast<float>(column), 2.0f * static_cast<float>(row), 2.0f * static_cast<float>(column) + 1.0f, 2.0f * static_cast<float>(row) + 1.0f));
	std::shared_ptr<Collision> const many = load(file);
	many->findPointsOfVisibility();
	EXPECT_EQ(many->getPointsOfVisibility().size(), 32800u);
	EXPECT_TRUE(m_errors.hasWarningContaining("Collision: 32800 points of visibility exceed the 32767 the visibility graph can link; those past it stay unlinked"));
}

TEST_F(CollisionPaths, withoutPointsOfVisibilityEveryBlockedQueryFails)
{
	// Two rooms side by side, both convex.
	std::shared_ptr<Collision> const rooms = loadWithGraph(CollisionFiles::File{{CollisionFiles::makeRoom(0.0f, 0.0f, 10.0f, 10.0f), CollisionFiles::makeRoom(20.0f, 0.0f, 30.0f, 10.0f)}});
	// Both rooms are convex, so no corner qualifies and the search has nothing to route through.
	ASSERT_TRUE(rooms->getPointsOfVisibility().empty());
	// The deque's one point must survive the failed query unchanged.
	std::deque<Vector2d> path{Vector2d(1.0f, 1.0f)};
	EXPECT_FALSE(rooms->findPath(Vector2d(5.0f, 5.0f), Vector2d(25.0f, 5.0f), path, 0.5f));
	expectPath(path, {Vector2d(1.0f, 1.0f)}, "untouched");
	// A generous limit of 1000 still fails, because no route exists at all.
	EXPECT_FALSE(rooms->isWithinPathDistance(Vector2d(5.0f, 5.0f), Vector2d(25.0f, 5.0f), 0.5f, 1000.0f));
}

TEST_F(CollisionPaths, theStraightDistanceIsComparedStrictly)
{
	// The straight distance from (2, 2) to (8, 2) is exactly 6. A limit of 6 fails and 6.01
	// passes, so the distance must be strictly less than the limit.
	std::shared_ptr<Collision> const room = loadWithGraph(makeSquareRoom());
	EXPECT_FALSE(room->isWithinPathDistance(Vector2d(2.0f, 2.0f), Vector2d(8.0f, 2.0f), 0.5f, 6.0f));
	EXPECT_TRUE(room->isWithinPathDistance(Vector2d(2.0f, 2.0f), Vector2d(8.0f, 2.0f), 0.5f, 6.01f));
}

TEST_F(DisabledCollisionPaths, withTheFlagOffEveryPathIsTheEndAndEveryDistanceIsWithin)
{
	std::shared_ptr<Collision> const room = loadWithGraph(makeSquareRoom());
	std::deque<Vector2d> path;
	// The end (50, 5) lies outside the room, yet with the flag off the query succeeds without
	// looking at any wall.
	EXPECT_TRUE(room->findPath(Vector2d(5.0f, 5.0f), Vector2d(50.0f, 5.0f), path, 0.5f));
	expectPath(path, {Vector2d(50.0f, 5.0f)}, "disabled");
	// A limit of 1 passes against a straight distance of 45.
	EXPECT_TRUE(room->isWithinPathDistance(Vector2d(5.0f, 5.0f), Vector2d(50.0f, 5.0f), 0.5f, 1.0f));
}

TEST(CollisionPathSearch, theSearchEndsWhenAnEndReachesTheFrontNotWhenItIsFirstReached)
{
	LoosePoints const points({Vector2d(0.0f, 0.0f), Vector2d(1.0f, 0.0f)});
	std::vector<Collision::Connection> const connections{{0, 1, 1.0f}, {1, 0, 1.0f}};
	// Point 0 reaches the end for 100, point 1 for 1.
	std::deque<int32> const result = Collision::searchVisibilityGraph({{0, 0.0f}}, {{0, 100.0f}, {1, 1.0f}}, connections, points.points, Vector2d(2.0f, 0.0f), 0.0f);
	EXPECT_EQ(result, (std::deque<int32>{0, 1}));

	// With no end link the end is never reached, so the result is empty.
	EXPECT_TRUE(Collision::searchVisibilityGraph({{0, 0.0f}}, {}, connections, points.points, Vector2d(2.0f, 0.0f), 0.0f).empty()) << "no end link";
}

TEST(CollisionPathSearch, linksAndConnectionsNamingMissingPointsAreNotFollowed)
{
	LoosePoints const points({Vector2d(0.0f, 0.0f), Vector2d(1.0f, 0.0f)});
	// Point 1 leads to point 7, which leads to the end: not among the points read.
	std::vector<Collision::Connection> const connections{{0, 1, 1.0f}, {1, 0, 1.0f}, {1, 7, 1.0f}, {7, 1, 1.0f}};
	// Only points 0 and 1 exist, so the start links to −3 and 9, the end link to 7 and the
	// connections through 7 are all passed over. Nothing then reaches the end.
	EXPECT_TRUE(Collision::searchVisibilityGraph({{0, 0.0f}, {-3, 0.0f}, {9, 0.0f}}, {{7, 1.0f}}, connections, points.points, Vector2d(2.0f, 0.0f), 0.0f).empty());
	// The start link to 9 is skipped while the one to 0 is used, giving 0 then 1 at a total of 2.
	EXPECT_EQ(Collision::searchVisibilityGraph({{9, 0.0f}, {0, 0.0f}}, {{1, 1.0f}}, connections, points.points, Vector2d(2.0f, 0.0f), 0.0f), (std::deque<int32>{0, 1}));
}
