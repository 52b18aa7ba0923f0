// The zone collision's queries on small rooms read from hand-written files: the crossing test
// behind them, movement with a radius, sliding, line of sight, clipping and the segments near a
// point; the flag that turns them off; the boundary visit; validation's warnings; the debug
// drawings; and CollisionResolution, with and without the collision's answer installed.
#include "CollisionTestKit.h"

#include "shared/collision/CollisionResolution.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/graphics/DebugRenderer.h"

#include "testSupport/RecordingDebugRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace CollisionTestKit;

namespace CollisionTestNamespace
{
	// Collision::install runs in CollisionTest::SetUp, so CollisionResolution hands position
	// queries to the collision itself; CollisionResolutionTest skips it.
	class CollisionQueries : public CollisionTest
	{
	};

	// Same set-up, but the configuration text turns off SharedProject/Collision/enabled, the flag
	// Collision::isEnabled reports.
	class DisabledCollision : public CollisionTest
	{
	protected:
		// Read by CollisionTest::SetUp and handed to the engine before the collision is installed.
		std::string getConfiguration() const override
		{
			return "[SharedProject/Collision]\nenabled=false\n";
		}
	};

	// Notes the visit as text.
	class RecordingVisitor : public Collision::BoundarySegmentVisitor
	{
	public:
		// Called once, before any segment, with the number of segments to come.
		void beginSegments(int const count) override
		{
			calls.push_back("begin " + std::to_string(count));
		}

		void visitSegment(Vector2d const & start, Vector2d const & end) override
		{
			calls.push_back(describe(start) + "-" + describe(end));
		}

		// Truncates each coordinate to int, so only whole-number points read back exactly; every
		// point described in this file is one.
		static std::string describe(Vector2d const & point)
		{
			return "(" + std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)) + ")";
		}

		std::vector<std::string> calls;
	};

	// The tolerance 1e-4 is well below the 0.01 back-offs, so a missing back-off fails; what names
	// the row in the failure.
	void expectNear(Vector2d const & actual, Vector2d const & expected, char const * what)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
		EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
	}

	// Moves every wanted point back to x = 1 and finds one fixed detour; notes the radii.
	class Detours : public CollisionResolution::Implementation
	{
	public:
		// The destructor installs nullptr whatever is installed at that moment, so only one
		// Detours should be alive at a time.
		Detours()
		{
			CollisionResolution::install(this);
		}

		~Detours() override
		{
			CollisionResolution::install(nullptr);
		}

		// A copy's destructor would clear the installation while the original still expects to
		// answer.
		Detours(Detours const &) = delete;
		Detours & operator=(Detours const &) = delete;

		// Ignores the collision and the start; returns false so the caller sees a corrected,
		// blocked move.
		bool resolvePosition(Collision const &, Vector2d const &, Vector2d const & to, Vector2d & resolved, float const radius) override
		{
			radii.push_back(radius);
			resolved = Vector2d(1.0f, to.y);
			return false;
		}

		// Always finds a path: the detour point (-5, 0) and then the wanted end.
		bool findPath(Collision const &, Vector2d const &, Vector2d const & to, MotionPath & path, float const radius) override
		{
			radii.push_back(radius);
			path = {Vector2d(-5.0f, 0.0f), to};
			return true;
		}

		// The radius of each call in order, showing CollisionResolution passes it through
		// unchanged.
		std::vector<float> radii;
	};

	// Points run together with no separator; an empty path gives an empty string.
	std::string describe(MotionPath const & path)
	{
		std::string text;
		for (Vector2d const & point : path)
			text += RecordingVisitor::describe(point);
		return text;
	}

	// Only the quadrant pool: no collision answer is installed.
	class CollisionResolutionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Collision::install is not called here, so CollisionResolution has no implementation
			// until a test installs one.
			Collision::Quadrant::install();
			m_wall = load(CollisionFiles::File{{CollisionFiles::makeBlock(-10.0f, 5.0f, 10.0f, 6.0f)}});
		}

		// A solid block across the ground from z = 5 to 6.
		std::shared_ptr<Collision> m_wall;
	};
}

using namespace CollisionTestNamespace;

// ======================================================================

TEST_F(CollisionQueries, aMoveIsStoppedOnlyWhereItEntersAWallFromItsOpenSideAndTheNearestWallWins)
{
	// Two solid blocks across the ground, the farther one first in the file: the nearer wall
	// must win whatever the order.
	std::shared_ptr<Collision> const blocks = load(CollisionFiles::File{{CollisionFiles::makeBlock(-100.0f, 8.0f, 100.0f, 50.0f), CollisionFiles::makeBlock(-100.0f, 5.0f, 100.0f, 6.0f)}});
	// free is resolvePosition's return; result is where the end lands with radius 0. A blocked
	// move stops 0.01 on the open side: 4.99 before z = 5, or 6.01 when coming back past z = 6.
	struct Row
	{
		char const * what;
		Vector2d from;
		Vector2d to;
		bool free;
		Vector2d result;
	};
	Row const rows[] = {
		{"out through the closed side", Vector2d(0.0f, 5.5f), Vector2d(0.0f, 0.0f), true, Vector2d(0.0f, 0.0f)},
		{"the same move reversed", Vector2d(0.0f, 0.0f), Vector2d(0.0f, 5.5f), false, Vector2d(0.0f, 4.99f)},
		{"along the wall's own line (den 0)", Vector2d(-5.0f, 5.0f), Vector2d(5.0f, 5.0f), true, Vector2d(5.0f, 5.0f)},
		{"parallel just off the wall", Vector2d(5.0f, 4.999f), Vector2d(-5.0f, 4.999f), true, Vector2d(-5.0f, 4.999f)},
		{"ending on the wall (ua = 1)", Vector2d(0.0f, 0.0f), Vector2d(0.0f, 5.0f), false, Vector2d(0.0f, 4.99f)},
		{"starting on the wall, heading in (ua = 0)", Vector2d(0.0f, 5.0f), Vector2d(0.0f, 5.5f), false, Vector2d(0.0f, 4.99f)},
		{"starting on the wall, heading out", Vector2d(0.0f, 5.0f), Vector2d(0.0f, 4.0f), true, Vector2d(0.0f, 4.0f)},
		{"across both blocks", Vector2d(0.0f, 0.0f), Vector2d(0.0f, 20.0f), false, Vector2d(0.0f, 4.99f)},
		{"across both blocks the other way", Vector2d(0.0f, 20.0f), Vector2d(0.0f, 0.0f), false, Vector2d(0.0f, 6.01f)},
	};
	// A fresh result each row, so nothing carries over from the previous move.
	for (Row const & row : rows)
	{
		Vector2d result;
		EXPECT_EQ(blocks->resolvePosition(row.from, row.to, result, 0.0f), row.free) << row.what;
		expectNear(result, row.result, row.what);
	}
}

TEST_F(CollisionQueries, aMoverWithARadiusStopsThatFarFromTheWallAndTheCorrectedPointMayBeTheWantedOneItself)
{
	std::shared_ptr<Collision> const square = load(makeSquareRoom());
	std::shared_ptr<Collision> const lShaped = load(makeLShapedRoom());
	// Each row keeps a reference to its collision, and the start point is chosen from which one it
	// is.
	struct Row
	{
		char const * what;
		Collision const & collision;
		Vector2d to;
		bool free;
		Vector2d result;
	};
	Row const rows[] = {
		{"inside the square", *square, Vector2d(9.0f, 5.0f), true, Vector2d(9.0f, 5.0f)},
		{"closer to the wall than the radius", *square, Vector2d(9.6f, 5.0f), false, Vector2d(9.49f, 5.0f)},
		{"through the wall", *square, Vector2d(15.0f, 5.0f), false, Vector2d(9.49f, 5.0f)},
		// From (2, 2) toward (8, 6): the inner wall z = 4 moved out to 3.5, met at x = 4.25.
		{"into the L's inner corner", *lShaped, Vector2d(8.0f, 6.0f), false, Vector2d(4.25f, 3.49f)},
	};
	for (Row const & row : rows)
	{
		// (5, 5) is the square's centre and (2, 2) lies in the L's foot.
		Vector2d const from = &row.collision == square.get() ? Vector2d(5.0f, 5.0f) : Vector2d(2.0f, 2.0f);
		Vector2d result;
		EXPECT_EQ(row.collision.resolvePosition(from, row.to, result, 0.5f), row.free) << row.what;
		expectNear(result, row.result, row.what);
		// The wanted point and the result are one variable here, so the query must read to before
		// it writes resolved.
		Vector2d inPlace = row.to;
		EXPECT_EQ(row.collision.resolvePosition(from, inPlace, inPlace, 0.5f), row.free) << row.what;
		expectNear(inPlace, row.result, row.what);
	}
}

TEST_F(CollisionQueries, aBlockedMoveSlidesAlongTheWallUntilTheSecondQueryStopsIt)
{
	std::shared_ptr<Collision> const square = load(makeSquareRoom());
	struct Row
	{
		char const * what;
		Vector2d to;
		Vector2d result;
	};
	// Worked corner row: the move from (5, 5) toward (15, 12) stops at x = 9.5 near z = 8.15, and
	// the slide wants (9.48, 12). The second query from (5, 5) to that point meets z = 9.5 at t =
	// 4.5 / 7, x = 5 + 4.48 × 4.5 / 7 ≈ 7.88, then backs off to 9.49.
	Row const rows[] = {
		{"free", Vector2d(8.0f, 8.0f), Vector2d(8.0f, 8.0f)},
		// Stopped at x = 9.5, then along the wall to the wanted z, 0.02 off the wall.
		{"along the wall", Vector2d(15.0f, 8.0f), Vector2d(9.48f, 8.0f)},
		// The slide ends beyond the top wall: the move there stops at z = 9.5.
		{"along the wall into the corner", Vector2d(15.0f, 12.0f), Vector2d(7.88f, 9.49f)},
	};
	for (Row const & row : rows)
	{
		Vector2d result;
		// Only the slid result is checked; slidePosition's return is not used.
		square->slidePosition(Vector2d(5.0f, 5.0f), row.to, result, 0.5f);
		expectNear(result, row.result, row.what);
	}
}

TEST_F(CollisionQueries, lineOfSightIsTestedFromBothEndsAndClippingStopsAtTheNearestUnextrudedWall)
{
	std::shared_ptr<Collision> const square = load(makeSquareRoom());
	std::shared_ptr<Collision> const lShaped = load(makeLShapedRoom());

	// Out of the square a segment is cut; into it from outside it is not, and yet neither end
	// sees the other.
	Vector2d clipped;
	// A clip that is stopped lands on the wall itself, with no 0.01 back-off, unlike clampMove
	// below.
	EXPECT_FALSE(square->clipSegment(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), clipped));
	expectNear(clipped, Vector2d(10.0f, 5.0f), "out of the square, at the wall itself");
	// Entering from outside crosses the wall's closed side, so nothing stops it and the end is
	// returned.
	EXPECT_TRUE(square->clipSegment(Vector2d(15.0f, 5.0f), Vector2d(5.0f, 5.0f), clipped));
	expectNear(clipped, Vector2d(5.0f, 5.0f), "into the square");
	// Clipping is free one way, yet canSee fails both ways: the sight line is tested from each
	// end.
	EXPECT_FALSE(square->canSee(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f)));
	EXPECT_FALSE(square->canSee(Vector2d(15.0f, 5.0f), Vector2d(5.0f, 5.0f)));
	// The straight line's own test is the clipping's, one way only.
	EXPECT_FALSE(square->isLineClear(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f)));
	EXPECT_TRUE(square->isLineClear(Vector2d(5.0f, 5.0f), Vector2d(8.0f, 5.0f)));
	// A clamped move stops 0.01 inside the wall; a free one reaches its end.
	Vector2d clamped;
	square->clampMove(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), clamped, 0.0f);
	expectNear(clamped, Vector2d(9.99f, 5.0f), "clamped at the wall");
	square->clampMove(Vector2d(5.0f, 5.0f), Vector2d(8.0f, 5.0f), clamped, 0.0f);
	expectNear(clamped, Vector2d(8.0f, 5.0f), "a free move");

	// Across the L's inner corner: the arm's wall x = 4 at (4, 7) before the far wall x = 10.
	EXPECT_FALSE(lShaped->clipSegment(Vector2d(2.0f, 9.0f), Vector2d(12.0f, -1.0f), clipped));
	expectNear(clipped, Vector2d(4.0f, 7.0f), "across the inner corner");
	EXPECT_FALSE(lShaped->canSee(Vector2d(2.0f, 8.0f), Vector2d(8.0f, 2.0f)));
	EXPECT_TRUE(lShaped->canSee(Vector2d(2.0f, 2.0f), Vector2d(8.0f, 2.0f)));
	EXPECT_TRUE(lShaped->canSee(Vector2d(1.0f, 9.0f), Vector2d(1.0f, 1.0f)));
	EXPECT_TRUE(lShaped->clipSegment(Vector2d(2.0f, 2.0f), Vector2d(8.0f, 2.0f), clipped));
	expectNear(clipped, Vector2d(8.0f, 2.0f), "along the L's foot");
}

TEST_F(CollisionQueries, theSegmentsNearAPointAreTheWallsMovedOutByTheScale)
{
	std::shared_ptr<Collision> const square = load(makeSquareRoom());
	std::shared_ptr<Collision> const lShaped = load(makeLShapedRoom());
	std::vector<Vector2d> found;
	// 0.4 moves each wall outward and 1.0 is the distance; found receives the nearest point on
	// each moved wall, so the left wall x = 0 gives (0.4, 5) at 0.6 away.
	square->findSegmentsNear(Vector2d(1.0f, 5.0f), found, 0.4f, 1.0f);
	ASSERT_EQ(found.size(), 1u);
	expectNear(found[0], Vector2d(0.4f, 5.0f), "the square's left wall");

	// Both walls at the L's inner corner, moved out to (3.6, 3.6); appended to what was there.
	lShaped->findSegmentsNear(Vector2d(4.5f, 3.5f), found, 0.4f, 1.0f);
	// The square's point stays at index 0; only the two appended points are sorted, since their
	// order is not checked.
	ASSERT_EQ(found.size(), 3u);
	std::sort(found.begin() + 1, found.end(), [](Vector2d const & a, Vector2d const & b) { return a.x < b.x; });
	expectNear(found[1], Vector2d(3.6f, 3.6f), "the arm's wall, at its end");
	expectNear(found[2], Vector2d(4.5f, 3.6f), "the foot's wall");

	// Strictly nearer than the distance.
	found.clear();
	// The moved left wall is exactly 1.0 away here, and that is not close enough.
	square->findSegmentsNear(Vector2d(1.4f, 5.0f), found, 0.4f, 1.0f);
	EXPECT_TRUE(found.empty());
}

TEST_F(DisabledCollision, withTheFlagOffEveryQueryAnswersFreeAndTheRequestedEnd)
{
	EXPECT_FALSE(Collision::isEnabled());
	std::shared_ptr<Collision> const square = load(makeSquareRoom());
	Vector2d result;
	// Even with a radius and a wall in the way, the move is free and the end is exactly the wanted
	// point.
	EXPECT_TRUE(square->resolvePosition(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), result, 0.5f));
	EXPECT_EQ(result, Vector2d(15.0f, 5.0f));
	square->slidePosition(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 8.0f), result, 0.5f);
	EXPECT_EQ(result, Vector2d(15.0f, 8.0f));
	EXPECT_TRUE(square->canSee(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f)));
	EXPECT_TRUE(square->clipSegment(Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), result));
	EXPECT_EQ(result, Vector2d(15.0f, 5.0f));
}

TEST_F(CollisionQueries, theFlagIsOnByDefaultAndListedUnderItsSection)
{
	EXPECT_TRUE(Collision::isEnabled());
	std::vector<std::string> names;
	// The registered flags are listed by index, and the name is checked as section plus key.
	for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
		names.push_back(DebugFlags::getFlagName(i));
	EXPECT_NE(std::find(names.begin(), names.end(), "SharedProject/Collision/enabled"), names.end());
}

TEST_F(CollisionQueries, theBoundaryVisitCountsTheCornersFirstThenGivesEveryEdgeOnce)
{
	CollisionFiles::File file = makeSquareRoom();
	// One corner: one segment from the corner to itself.
	file.polygons.push_back({CollisionFiles::Corner{Vector2d(20.0f, 20.0f), Vector2d(), Vector2d()}});
	RecordingVisitor visitor;
	load(file)->visitBoundarySegments(visitor);
	// The count is 5, the square's four corners plus the lone one; edges go in corner order, the
	// last wrapping to the first.
	EXPECT_EQ(visitor.calls, (std::vector<std::string>{"begin 5", "(0,0)-(0,10)", "(0,10)-(10,10)", "(10,10)-(10,0)", "(10,0)-(0,0)", "(20,20)-(20,20)"}));

	RecordingVisitor empty;
	load(CollisionFiles::File())->visitBoundarySegments(empty);
	EXPECT_EQ(empty.calls, (std::vector<std::string>{"begin 0"}));
	// An empty collision lets everything pass.
	Vector2d result;
	// A default-constructed Collision has no polygons and is treated like a loaded empty one.
	EXPECT_TRUE(Collision().resolvePosition(Vector2d(), Vector2d(3.0f, 4.0f), result, 0.5f));
	EXPECT_EQ(result, Vector2d(3.0f, 4.0f));
	EXPECT_TRUE(load(CollisionFiles::File())->clipSegment(Vector2d(), Vector2d(3.0f, 4.0f), result));
}

TEST_F(CollisionQueries, validationWarnsOfSavedErrorsThenOfTheFirstOverlapAloneElseOfEveryAcuteCorner)
{
	CollisionFiles::File withErrors;
	// Only whether any saved error exists matters here; its coordinates are not in the warning.
	withErrors.errors.push_back({0.0f, 0.0f, 1.0f, 1.0f});
	load(withErrors)->validate();
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING collision has saved errors from t-junctions"}));
	m_errors.clear();

	// A right triangle (45, 90 and 45 degrees) and, well apart, a 30-degree corner.
	float const c = 1.9318517f;
	float const s = 0.5176381f;
	CollisionFiles::Polygon const triangle = CollisionFiles::makePolygon({Vector2d(0.0f, 0.0f), Vector2d(0.0f, 4.0f), Vector2d(4.0f, 0.0f)});
	CollisionFiles::Polygon const narrow = CollisionFiles::makePolygon({Vector2d(20.0f, 0.0f), Vector2d(20.0f + c, s), Vector2d(22.2f, 0.0f), Vector2d(20.0f + c, -s)});
	load(CollisionFiles::File{{triangle, narrow}})->validate();
	// Warnings name polygon:corner with the angle to one decimal; the triangle's right angle at
	// corner 0 is not reported.
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{
		"WARNING acute angle (45.0) in collision (0:1)", "WARNING acute angle (45.0) in collision (0:2)", "WARNING acute angle (30.0) in collision (1:0)"}));
	m_errors.clear();

	// Two blocks overlapping twice, before the acute corners: the first overlap alone.
	load(CollisionFiles::File{{CollisionFiles::makeBlock(0.0f, 0.0f, 4.0f, 4.0f), CollisionFiles::makeBlock(2.0f, 2.0f, 6.0f, 6.0f), triangle, narrow}})->validate();
	EXPECT_EQ(m_errors.warningTexts(), (std::vector<std::string>{"WARNING overlapping collision polygons near (1:0)"}));
}

TEST_F(CollisionQueries, theDebugDrawingsGoThroughTheDebugRendererInTheirColours)
{
	std::shared_ptr<RecordingDebugRenderer> const renderer = std::make_shared<RecordingDebugRenderer>();
	// Installed so every drawing call below is recorded as text.
	DebugRenderer::install(renderer);
	CollisionFiles::File file = makeSquareRoom();
	file.errors.push_back({1.0f, 2.0f, 3.0f, 4.0f});
	file.pointsOfVisibility = {{0, 0}, {0, 2}};
	file.connections = {{0, 1, 12.0f}, {1, 0, 12.0f}};
	std::shared_ptr<Collision> const collision = load(file);

	// For each corner: the edge on the ground plane (x, 0, z) as ffff0000, the same edge moved 0.5
	// inward as ffff8000, then an ffff00ff "polygon:corner" label. The saved error segment comes
	// last, as ffff8080.
	collision->drawEdges(0.5f);
	EXPECT_EQ(renderer->calls, (std::vector<std::string>{
		"line ffff0000 1 (0 0 0) (0 0 10) 0.000000", "line ffff8000 1 (0.5 0 0.5) (0.5 0 9.5) 0.000000", "text ffff00ff 0 (0 0 0) 0:0 100",
		"line ffff0000 1 (0 0 10) (10 0 10) 0.000000", "line ffff8000 1 (0.5 0 9.5) (9.5 0 9.5) 0.000000", "text ffff00ff 0 (0 0 10) 0:1 100",
		"line ffff0000 1 (10 0 10) (10 0 0) 0.000000", "line ffff8000 1 (9.5 0 9.5) (9.5 0 0.5) 0.000000", "text ffff00ff 0 (10 0 10) 0:2 100",
		"line ffff0000 1 (10 0 0) (0 0 0) 0.000000", "line ffff8000 1 (9.5 0 0.5) (0.5 0 0.5) 0.000000", "text ffff00ff 0 (10 0 0) 0:3 100",
		"line ffff8080 1 (1 0 2) (3 0 4) 0.000000"}));

	renderer->calls.clear();
	// Points of visibility sit at their corners moved 0.5 inward, (0.5, 0.5) for corner 0 and
	// (9.5, 9.5) for corner 2, labelled by index. The two connections, one each way, give a single
	// line.
	collision->drawPointsOfVisibility(0.5f);
	collision->drawVisibilityGraph(0.5f);
	EXPECT_EQ(renderer->calls, (std::vector<std::string>{
		"circle ffffff00 1 (0.5 0 0.5) (0 1 0) 0.200000", "text ffffffff 0 (0.5 0 0.5) 0 100",
		"circle ffffff00 1 (9.5 0 9.5) (0 1 0) 0.200000", "text ffffffff 0 (9.5 0 9.5) 1 100",
		"line ffffff00 1 (0.5 0 0.5) (9.5 0 9.5) 0.000000"}));
}

// ======================================================================

TEST_F(CollisionResolutionTest, withoutAnImplementationAPathIsTheStraightLineAndNoPositionIsCorrected)
{
	// An empty path text means the path was cleared.
	struct Row
	{
		Vector2d to;
		bool found;
		char const * path;
	};
	Row const rows[] = {
		{Vector2d(0.0f, 4.0f), true, "(0,4)"},
		{Vector2d(0.0f, 20.0f), false, ""},
	};
	for (Row const & row : rows)
	{
		// Whatever the path held before is replaced.
		MotionPath path{Vector2d(7.0f, 7.0f)};
		// The straight line to (0, 4) stays below the wall and becomes the one-point path; the
		// line to (0, 20) crosses the block at z 5 to 6 and gives false.
		EXPECT_EQ(CollisionResolution::findPath(*m_wall, Vector2d(), row.to, path, 0.5f), row.found) << row.path;
		EXPECT_EQ(describe(path), row.path);
	}

	// Through the wall, the wanted point stands; the result may be the wanted point itself.
	Vector2d resolved(9.0f, 9.0f);
	// Without an implementation the move counts as free, though its line crosses the wall.
	EXPECT_TRUE(CollisionResolution::resolvePosition(*m_wall, Vector2d(), Vector2d(0.0f, 20.0f), resolved, 0.5f));
	EXPECT_EQ(resolved, Vector2d(0.0f, 20.0f));
	Vector2d inPlace(0.0f, 20.0f);
	EXPECT_TRUE(CollisionResolution::resolvePosition(*m_wall, Vector2d(), inPlace, inPlace, 0.5f));
	EXPECT_EQ(inPlace, Vector2d(0.0f, 20.0f));
}

TEST_F(CollisionResolutionTest, anInstalledImplementationAnswersUntilItIsTakenOut)
{
	{
		// Installed only for this scope; its destructor takes it out.
		Detours detours;
		Vector2d resolved;
		EXPECT_FALSE(CollisionResolution::resolvePosition(*m_wall, Vector2d(), Vector2d(4.0f, 20.0f), resolved, 0.25f));
		EXPECT_EQ(resolved, Vector2d(1.0f, 20.0f));
		MotionPath path;
		EXPECT_TRUE(CollisionResolution::findPath(*m_wall, Vector2d(), Vector2d(0.0f, 20.0f), path, 0.75f));
		EXPECT_EQ(describe(path), "(-5,0)(0,20)");
		EXPECT_EQ(detours.radii, (std::vector<float>{0.25f, 0.75f}));
	}

	// After Detours is gone, the same query passes through unchanged again.
	Vector2d resolved;
	EXPECT_TRUE(CollisionResolution::resolvePosition(*m_wall, Vector2d(), Vector2d(4.0f, 20.0f), resolved, 0.25f));
	EXPECT_EQ(resolved, Vector2d(4.0f, 20.0f));
}

TEST_F(CollisionQueries, theInstalledCollisionAnswersPositionsItselfAndKeepsTheStraightPathUntilTheExitChain)
{
	std::shared_ptr<Collision> const square = load(makeSquareRoom());
	Vector2d resolved;
	// The same 9.49 the collision's own resolvePosition gives with radius 0.5.
	EXPECT_FALSE(CollisionResolution::resolvePosition(*square, Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), resolved, 0.5f));
	expectNear(resolved, Vector2d(9.49f, 5.0f), "the collision's own answer");
	MotionPath path;
	// With the collision installed, a blocked straight line gives false; a free one becomes the
	// one-point path.
	EXPECT_FALSE(CollisionResolution::findPath(*square, Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), path, 0.5f));
	EXPECT_TRUE(CollisionResolution::findPath(*square, Vector2d(5.0f, 5.0f), Vector2d(8.0f, 5.0f), path, 0.5f));
	EXPECT_EQ(describe(path), "(8,5)");

	// Runs the exit chain, which takes out the collision's answer, so the same move is then free
	// and uncorrected.
	ExitChain::run();
	EXPECT_TRUE(CollisionResolution::resolvePosition(*square, Vector2d(5.0f, 5.0f), Vector2d(15.0f, 5.0f), resolved, 0.5f));
	EXPECT_EQ(resolved, Vector2d(15.0f, 5.0f));
}
