/*
 * Checks that debug drawing starts off at level 1, that levels 0 to 4 give frame scales from 0.01
 * rising tenfold, and that any other level gives 0.01.
 */
#include "shared/graphics/DebugDraw.h"

#include <gtest/gtest.h>

TEST(DebugDraw, startsOffAndTheFrameSizeFollowsTheLevel)
{
	EXPECT_FALSE(DebugDraw::isEnabled());
	EXPECT_EQ(DebugDraw::getLevel(), 1);

	struct Case
	{
		int level;
		float scale;
	};
	Case const cases[] = {{0, 0.01f}, {1, 0.1f}, {2, 1.0f}, {3, 10.0f}, {4, 100.0f}, {5, 0.01f}, {-1, 0.01f}};
	for (Case const & c : cases)
	{
		DebugDraw::setLevel(c.level);
		EXPECT_EQ(DebugDraw::getScale(), c.scale) << c.level;
	}
	DebugDraw::setLevel(1);
}
