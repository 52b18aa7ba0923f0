// The zone collision's seam: the one-sided walls that cut a segment, the straight-line path
// and the uncorrected position given without an installed resolution, and an installed one's
// answers reaching the caller.
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionResolution.h"

#include "shared/math/Vector2d.h"

#include "testSupport/GroundBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CollisionTestNamespace
{
	// Moves every wanted point back to x = 1 and finds one fixed detour; notes the radii.
	class Detours : public CollisionResolution::Implementation
	{
	public:
		Detours()
		{
			CollisionResolution::install(this);
		}

		~Detours() override
		{
			CollisionResolution::install(nullptr);
		}

		Detours(Detours const &) = delete;
		Detours & operator=(Detours const &) = delete;

		bool resolvePosition(CollisionData const &, Vector2d const &, Vector2d const & to, Vector2d & resolved, float const radius) override
		{
			radii.push_back(radius);
			resolved = Vector2d(1.0f, to.y);
			return false;
		}

		bool findPath(CollisionData const &, Vector2d const &, Vector2d const & to, MotionPath & path, float const radius) override
		{
			radii.push_back(radius);
			path = {Vector2d(-5.0f, 0.0f), to};
			return true;
		}

		std::vector<float> radii;
	};

	// Answers resolvePosition alone: paths stay the straight line.
	class Corrections : public CollisionResolution::Implementation
	{
	public:
		bool resolvePosition(CollisionData const &, Vector2d const &, Vector2d const & to, Vector2d & resolved, float) override
		{
			resolved = to;
			return true;
		}
	};

	CollisionData makeWallAhead()
	{
		CollisionData collision;
		collision.boundaries.push_back(makeGroundBlock(-10.0f, 5.0f, 10.0f, 6.0f));
		return collision;
	}

	std::string describe(MotionPath const & path)
	{
		std::string text;
		for (Vector2d const & point : path)
			text += "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
		return text;
	}
}

using namespace CollisionTestNamespace;

// ======================================================================

TEST(ZoneCollisionClip, aSegmentIsCutWhereItFirstEntersAWallFromItsOpenSide)
{
	CollisionData collision;
	// The farther block first: the nearest crossing wins whatever the order.
	collision.boundaries.push_back(makeGroundBlock(-10.0f, 20.0f, 10.0f, 25.0f));
	collision.boundaries.push_back(makeGroundBlock(-10.0f, 5.0f, 10.0f, 15.0f));
	struct Row
	{
		Vector2d from;
		Vector2d to;
		bool clear;
		Vector2d result;
	};
	Row const rows[] = {
		{Vector2d(0.0f, 0.0f), Vector2d(0.0f, 30.0f), false, Vector2d(0.0f, 5.0f)},
		{Vector2d(0.0f, 0.0f), Vector2d(0.0f, 4.0f), true, Vector2d(0.0f, 4.0f)},
		// Out of a block through its closed side, then into the next one.
		{Vector2d(0.0f, 10.0f), Vector2d(0.0f, 18.0f), true, Vector2d(0.0f, 18.0f)},
		{Vector2d(0.0f, 10.0f), Vector2d(0.0f, 22.0f), false, Vector2d(0.0f, 20.0f)},
		{Vector2d(0.0f, 30.0f), Vector2d(0.0f, 0.0f), false, Vector2d(0.0f, 25.0f)},
		{Vector2d(-20.0f, 10.0f), Vector2d(20.0f, 10.0f), false, Vector2d(-10.0f, 10.0f)},
	};
	for (Row const & row : rows)
	{
		Vector2d result;
		EXPECT_EQ(Collision::clipSegment(collision, row.from, row.to, result), row.clear) << row.to.x << ", " << row.to.y;
		EXPECT_NEAR(result.x, row.result.x, 1e-4f);
		EXPECT_NEAR(result.y, row.result.y, 1e-4f);
	}
	Vector2d result;
	EXPECT_TRUE(Collision::clipSegment(CollisionData(), Vector2d(), Vector2d(3.0f, 4.0f), result));
	EXPECT_EQ(result, Vector2d(3.0f, 4.0f));
}

TEST(CollisionResolution, withoutAnImplementationAPathIsTheStraightLineAndNoPositionIsCorrected)
{
	CollisionData const wall = makeWallAhead();
	struct Row
	{
		Vector2d to;
		bool found;
		char const * path;
	};
	Row const rows[] = {
		{Vector2d(0.0f, 4.0f), true, "(0, 4)"},
		{Vector2d(0.0f, 20.0f), false, ""},
	};
	for (Row const & row : rows)
	{
		// Whatever the path held before is replaced.
		MotionPath path{Vector2d(7.0f, 7.0f)};
		EXPECT_EQ(CollisionResolution::findPath(wall, Vector2d(), row.to, path, 0.5f), row.found) << row.path;
		EXPECT_EQ(describe(path), row.path);
	}

	// Through the wall, the wanted point stands; the result may be the wanted point itself.
	Vector2d resolved(9.0f, 9.0f);
	EXPECT_TRUE(CollisionResolution::resolvePosition(wall, Vector2d(), Vector2d(0.0f, 20.0f), resolved, 0.5f));
	EXPECT_EQ(resolved, Vector2d(0.0f, 20.0f));
	Vector2d inPlace(0.0f, 20.0f);
	EXPECT_TRUE(CollisionResolution::resolvePosition(wall, Vector2d(), inPlace, inPlace, 0.5f));
	EXPECT_EQ(inPlace, Vector2d(0.0f, 20.0f));
}

TEST(CollisionResolution, anInstalledImplementationAnswersUntilItIsTakenOut)
{
	CollisionData const wall = makeWallAhead();
	{
		Detours detours;
		Vector2d resolved;
		EXPECT_FALSE(CollisionResolution::resolvePosition(wall, Vector2d(), Vector2d(4.0f, 20.0f), resolved, 0.25f));
		EXPECT_EQ(resolved, Vector2d(1.0f, 20.0f));
		MotionPath path;
		EXPECT_TRUE(CollisionResolution::findPath(wall, Vector2d(), Vector2d(0.0f, 20.0f), path, 0.75f));
		EXPECT_EQ(describe(path), "(-5, 0)(0, 20)");
		EXPECT_EQ(detours.radii, (std::vector<float>{0.25f, 0.75f}));
	}

	// One that finds no paths of its own keeps the straight line.
	Corrections corrections;
	CollisionResolution::install(&corrections);
	MotionPath path;
	EXPECT_FALSE(CollisionResolution::findPath(wall, Vector2d(), Vector2d(0.0f, 20.0f), path, 0.0f));
	EXPECT_TRUE(CollisionResolution::findPath(wall, Vector2d(), Vector2d(0.0f, 4.0f), path, 0.0f));
	EXPECT_EQ(describe(path), "(0, 4)");
	CollisionResolution::install(nullptr);

	Vector2d resolved;
	EXPECT_TRUE(CollisionResolution::resolvePosition(wall, Vector2d(), Vector2d(4.0f, 20.0f), resolved, 0.25f));
	EXPECT_EQ(resolved, Vector2d(4.0f, 20.0f));
}
