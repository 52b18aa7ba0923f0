/*
 * Checks the edge rules and measures of IntRectangle, Bounds2d and Rectangle2d, plus the Capsule
 * accessors. IntRectangle treats its right and bottom edges as outside for contains, yet reports
 * touching rectangles as intersecting. Bounds2d also counts a shared corner as overlap.
 */
#include "shared/math/Bounds2d.h"
#include "shared/math/Capsule.h"
#include "shared/math/IntRectangle.h"
#include "shared/math/Rectangle2d.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(IntRectangle, rightAndBottomEdgesAreOutsideButTouchingRectanglesIntersect)
{
	IntRectangle const r(0, 0, 10, 10);
	EXPECT_TRUE(r.contains(0, 0));
	EXPECT_TRUE(r.contains(9, 9));
	EXPECT_FALSE(r.contains(10, 5));
	EXPECT_FALSE(r.contains(5, 10));
	EXPECT_FALSE(r.contains(-1, 5));
	// Only the corner (10, 10) is shared, and that corner lies outside r by contains, yet they
	// still intersect.
	EXPECT_TRUE(r.intersects(IntRectangle(10, 10, 20, 20)));
	EXPECT_FALSE(r.intersects(IntRectangle(11, 0, 20, 20)));
	// The corners may be given in either order: x 10 and 4 give width 6, and y 20 and 5 give
	// height 15.
	EXPECT_EQ(IntRectangle(10, 20, 4, 5).getWidth(), 6);
	EXPECT_EQ(IntRectangle(10, 20, 4, 5).getHeight(), 15);
	// Far-apart edges do not overflow.
	EXPECT_EQ(IntRectangle(INT32_MIN, 0, INT32_MAX, 0).getWidth(), INT32_MAX);

	IntRectangle moved = r;
	moved.translate(3, -2);
	EXPECT_EQ(moved, IntRectangle(3, -2, 13, 8));
	EXPECT_EQ(IntRectangle(), IntRectangle(0, 0, 0, 0));
}

TEST(Bounds2d, overlapGrowthAndMeasures)
{
	Bounds2d b(0.0f, 0.0f, 1.0f, 1.0f);
	// A shared corner at (1, 1) overlaps, while a gap of 0.01 does not.
	EXPECT_TRUE(b.intersects(Bounds2d(1.0f, 1.0f, 2.0f, 2.0f)));
	EXPECT_FALSE(b.intersects(Bounds2d(1.01f, 0.0f, 2.0f, 2.0f)));
	// Growing by (3, -1) raises max x to 3 and lowers min y to -1, leaving the other two edges
	// alone.
	b.grow(Vector2d(3.0f, -1.0f));
	EXPECT_EQ(b.getMin(), Vector2d(0.0f, -1.0f));
	EXPECT_EQ(b.getMax(), Vector2d(3.0f, 1.0f));
	EXPECT_EQ(b.getWidth(), 3.0f);
	EXPECT_EQ(b.getHeight(), 2.0f);
	EXPECT_EQ(b.getCentre(), Vector2d(1.5f, 0.0f));
	EXPECT_TRUE(b != Bounds2d(0.0f, 0.0f, 1.0f, 1.0f));
	EXPECT_FALSE(b != Bounds2d(0.0f, -1.0f, 3.0f, 1.0f));
}

TEST(Rectangle2d, constructionAndAccess)
{
	Rectangle2d r(Vector2d(1.0f, 2.0f), Vector2d(3.0f, 4.0f));
	EXPECT_EQ(r, Rectangle2d(1.0f, 2.0f, 3.0f, 4.0f));
	r.setY1(9.0f);
	EXPECT_EQ(r.getY1(), 9.0f);
	EXPECT_EQ(Rectangle2d(), Rectangle2d(0.0f, 0.0f, 0.0f, 0.0f));

	Capsule const capsule(Vector::zero, Vector::unitY, 0.5f);
	EXPECT_EQ(capsule.getEnd(), Vector::unitY);
	EXPECT_EQ(capsule.getRadius(), 0.5f);
}
