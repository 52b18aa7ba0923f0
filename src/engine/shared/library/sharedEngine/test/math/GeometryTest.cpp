/*
 * Exercises plane, triangle, 2D segment and bounds intersection, plus distance and closest-point
 * queries. The helpers append squares made of two triangles that face up into shared position and
 * index vectors. They also compute one normal per triangle using the same cross-product order.
 * This lets the intersectTriangles overloads be checked both with and without given normals. The
 * nearest-hit test runs every permutation of four squares to show that the hit depends on distance
 * along the segment, not on index order.
 */
#include "shared/math/Bounds2d.h"
#include "shared/math/Geometry.h"
#include "shared/math/LineSegment2d.h"
#include "shared/math/Plane.h"
#include "shared/math/Vector2d.h"

#include "MathTestSupport.h"

#include <algorithm>
#include <vector>

namespace GeometryTestNamespace
{
	// A square of two triangles at height y, facing up: hit by segments travelling down.
	void addSquare(std::vector<Vector> & positions, std::vector<uint16> & indices, float const y)
	{
		// base is the index of the square's first corner, so the 0..3 corner numbers below refer
		// to this square's own four positions.
		uint16 const base = static_cast<uint16>(positions.size());
		positions.push_back(Vector(-1.0f, y, -1.0f));
		positions.push_back(Vector(1.0f, y, -1.0f));
		positions.push_back(Vector(1.0f, y, 1.0f));
		positions.push_back(Vector(-1.0f, y, 1.0f));
		// (c - a) × (b - a) points up for this winding.
		uint16 const corners[] = {0, 1, 2, 0, 2, 3};
		for (uint16 const corner : corners)
			indices.push_back(static_cast<uint16>(base + corner));
	}

	std::vector<Vector> normalsOf(std::vector<Vector> const & positions, std::vector<uint16> const & indices)
	{
		std::vector<Vector> normals;
		for (size_t n = 0; n < indices.size(); n += 3)
		{
			// This is (c − a) × (b − a). For a square from addSquare it gives (2, 0, 2) × (2, 0,
			// 0) = (0, 4, 0), which points up.
			Vector normal = (positions[indices[n + 2]] - positions[indices[n]]).cross(positions[indices[n + 1]] - positions[indices[n]]);
			static_cast<void>(normal.normalize());
			normals.push_back(normal);
		}
		return normals;
	}
}

using namespace GeometryTestNamespace;

TEST(Plane, findIntersectionBandAndClamping)
{
	// The cases treat the default plane as y = 0, with t measured along start→end.
	Plane const ground;
	struct Case
	{
		Vector start;
		Vector end;
		bool crosses;
		float t;
	};
	// A drop from 1 to −1 crosses at t = 0.5, and a rise from −3 to 1 reaches zero after 3 of 4
	// units, so t = 0.75. For 0.001→0.002, y = 0 lies at t = −1, and for 0.002→0.001 it lies at t
	// = 2. Both are near enough to count, with t clamped to 0 and 1. A segment lying in the plane
	// gives t = 0, and one moving away never crosses.
	Case const cases[] = {
		{Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -1.0f, 0.0f), true, 0.5f},
		{Vector(0.0f, 0.001f, 0.0f), Vector(0.0f, 0.002f, 0.0f), true, 0.0f},
		{Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f), false, 0.0f},
		{Vector(0.0f, 0.002f, 0.0f), Vector(0.0f, 0.001f, 0.0f), true, 1.0f},
		{Vector(3.0f, 0.0f, 0.0f), Vector(5.0f, 0.0f, 1.0f), true, 0.0f},
		{Vector(0.0f, -3.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f), true, 0.75f},
	};
	for (Case const & c : cases)
	{
		// t starts at −1, so a crossing reported without setting t fails the check.
		float t = -1.0f;
		EXPECT_EQ(ground.findIntersection(c.start, c.end, t), c.crosses) << c.start.y << " to " << c.end.y;
		if (c.crosses)
		{
			EXPECT_FLOAT_EQ(t, c.t) << c.start.y << " to " << c.end.y;
		}
	}
	Vector point;
	// The plane has normal +X and passes through x = 2. The segment runs from x = 0 to x = 4, so
	// it meets the plane halfway, at (2, 1, 2); this overload returns the point instead of t.
	EXPECT_TRUE(Plane(Vector::unitX, Vector(2.0f, 0.0f, 0.0f)).findIntersection(Vector(0.0f, 1.0f, 0.0f), Vector(4.0f, 1.0f, 4.0f), point));
	EXPECT_EQ(point, Vector(2.0f, 1.0f, 2.0f));
}

TEST(Plane, constructionFromPointsFacesTheWindingAndProjects)
{
	// The normal is (c − a) × (b − a) = (0, 0, 1) × (1, 0, 0) = +Y. d = −2 makes n·p + d zero at
	// height 2, so (7, 5, 1) lies 5 − 2 = 3 above the plane and projects down by 3.
	Plane const plane(Vector(0.0f, 2.0f, 0.0f), Vector(1.0f, 2.0f, 0.0f), Vector(0.0f, 2.0f, 1.0f));
	EXPECT_EQ(plane.getNormal(), Vector(0.0f, 1.0f, 0.0f));
	EXPECT_EQ(plane.getD(), -2.0f);
	EXPECT_EQ(plane.computeDistanceTo(Vector(7.0f, 5.0f, 1.0f)), 3.0f);
	EXPECT_EQ(plane.project(Vector(7.0f, 5.0f, 1.0f)), Vector(7.0f, 2.0f, 1.0f));
	// Degenerate: the unnormalised cross product stays.
	Plane const degenerate(Vector::zero, Vector(1.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f));
	EXPECT_EQ(degenerate.getNormal(), Vector::zero);
}

TEST(Geometry, triangleIsHitOnlyFromTheSideItFaces)
{
	Vector const a(-1.0f, 0.0f, -1.0f);
	Vector const b(1.0f, 0.0f, -1.0f);
	Vector const c(0.0f, 0.0f, 1.0f);
	Vector point;
	Vector normal;
	// The triangle lies in y = 0 with the winding that faces +Y. A segment from y = 1 to y = −1
	// hits it at the origin and reports the unit normal.
	EXPECT_TRUE(Geometry::intersectTriangle(a, b, c, Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -1.0f, 0.0f), point, normal));
	EXPECT_EQ(point, Vector::zero);
	EXPECT_EQ(normal, Vector::unitY);
	// From behind, and lying in the plane.
	EXPECT_FALSE(Geometry::intersectTriangle(a, b, c, Vector(0.0f, -1.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f)));
	EXPECT_FALSE(Geometry::intersectTriangle(a, b, c, Vector(-2.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f)));
	// Short of the plane, and beside the triangle.
	EXPECT_FALSE(Geometry::intersectTriangle(a, b, c, Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 0.5f, 0.0f)));
	// x = 3 is outside the triangle's x range of −1..1.
	EXPECT_FALSE(Geometry::intersectTriangle(a, b, c, Vector(3.0f, 1.0f, 0.0f), Vector(3.0f, -1.0f, 0.0f)));
	// Degenerate triangles are never hit.
	EXPECT_FALSE(Geometry::intersectTriangle(a, a, c, Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -1.0f, 0.0f)));

	// The given-normal forms still refuse segments from behind.
	EXPECT_TRUE(Geometry::intersectFacingTriangle(a, b, c, Vector::unitY, Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, -1.0f, 0.0f), point, normal));
	// The overload with a given normal is one-sided as well.
	EXPECT_FALSE(Geometry::intersectFacingTriangle(a, b, c, Vector::unitY, Vector(0.0f, -1.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f)));
}

TEST(Geometry, nearestHitDoesNotDependOnTheOrderOfTheTriangles)
{
	std::vector<Vector> positions;
	std::vector<uint16> indices;
	// From y = 10 downward, the first square met is the one at y = 2, whatever order the squares
	// are listed in.
	addSquare(positions, indices, -3.0f);
	addSquare(positions, indices, 2.0f);
	addSquare(positions, indices, 0.5f);
	addSquare(positions, indices, -1.0f);

	Vector const start(0.2f, 10.0f, 0.3f);
	Vector const end(0.2f, -10.0f, 0.3f);

	// Every order of the four squares.
	std::vector<int> order = {0, 1, 2, 3};
	// 4! = 24 confirms that next_permutation visited every order, which needs order to start
	// sorted.
	int orders = 0;
	do
	{
		std::vector<uint16> shuffled;
		for (int const square : order)
			shuffled.insert(shuffled.end(), indices.begin() + square * 6, indices.begin() + square * 6 + 6);
		// Normals are per triangle in index order, so they are rebuilt for each order.
		std::vector<Vector> const normals = normalsOf(positions, shuffled);

		Vector point;
		Vector normal;
		// ASSERT ends the test on a miss, so the checks of point below never read an unset value.
		ASSERT_TRUE(Geometry::intersectTriangles(positions, shuffled, start, end, point, normal));
		EXPECT_EQ(point, Vector(0.2f, 2.0f, 0.3f));
		EXPECT_EQ(normal, Vector::unitY);
		ASSERT_TRUE(Geometry::intersectTriangles(positions, shuffled, normals, start, end, point, normal));
		EXPECT_EQ(point, Vector(0.2f, 2.0f, 0.3f));
		ASSERT_TRUE(Geometry::intersectTriangles(positions, shuffled, normals, start, end, point));
		EXPECT_EQ(point, Vector(0.2f, 2.0f, 0.3f));
		// Travelling up, every square faces away.
		EXPECT_FALSE(Geometry::intersectTriangles(positions, shuffled, end, start, point));
		// The overloads without outputs only report whether any hit exists.
		EXPECT_TRUE(Geometry::intersectTriangles(positions, shuffled, start, end));
		EXPECT_TRUE(Geometry::intersectTriangles(positions, shuffled, normals, start, end));
		++orders;
	} while (std::next_permutation(order.begin(), order.end()));
	EXPECT_EQ(orders, 24);

	Vector point;
	// An empty index list holds no triangles and so gives no hit.
	EXPECT_FALSE(Geometry::intersectTriangles(positions, std::vector<uint16>(), start, end, point));
	EXPECT_FALSE(Geometry::intersectTriangles(positions, std::vector<uint16>(), start, end));
}

TEST(LineSegment2d, crossingsNearMissesAndParallels)
{
	Vector2d point;
	// The diagonals of the square from (0, 0) to (2, 2) cross at (1, 1).
	EXPECT_TRUE(LineSegment2d(0.0f, 0.0f, 2.0f, 2.0f).intersects(LineSegment2d(0.0f, 2.0f, 2.0f, 0.0f), point));
	EXPECT_EQ(point, Vector2d(1.0f, 1.0f));
	// Misses by less than a thousandth of the length are hits.
	EXPECT_TRUE(LineSegment2d(0.0f, 0.0f, 1.0f, 0.0f).intersects(LineSegment2d(1.0005f, -1.0f, 1.0005f, 1.0f), point));
	// x = 1.01 misses the end at x = 1 by 0.01, a hundredth of the length, which is beyond the
	// tolerance.
	EXPECT_FALSE(LineSegment2d(0.0f, 0.0f, 1.0f, 0.0f).intersects(LineSegment2d(1.01f, -1.0f, 1.01f, 1.0f), point));
	// Collinear overlapping segments are parallel.
	EXPECT_FALSE(LineSegment2d(0.0f, 0.0f, 2.0f, 0.0f).intersects(LineSegment2d(1.0f, 0.0f, 3.0f, 0.0f), point));
	// A segment shorter than 0.001 on both axes is no segment.
	EXPECT_FALSE(LineSegment2d(0.0f, 0.0f, 0.0005f, 0.0005f).intersects(LineSegment2d(0.0f, 1.0f, 0.0f, -1.0f), point));
	LineSegment2d const segment(Vector2d(1.0f, 2.0f), Vector2d(3.0f, 4.0f));
	EXPECT_EQ(segment.getStart(), Vector2d(1.0f, 2.0f));
	EXPECT_EQ(segment.getEnd(), Vector2d(3.0f, 4.0f));
}

TEST(Bounds2d, segmentTests)
{
	Bounds2d const bounds(0.0f, 0.0f, 1.0f, 1.0f);
	EXPECT_TRUE(bounds.intersectsSegment(Vector2d(-1.0f, 0.5f), Vector2d(2.0f, 0.5f)));
	// Touching only at the corner (0, 0) counts as a hit.
	EXPECT_TRUE(bounds.intersectsSegment(Vector2d(-1.0f, -1.0f), Vector2d(0.0f, 0.0f)));
	// This segment reaches x = 0 only at y = 2, which is above the square's top.
	EXPECT_FALSE(bounds.intersectsSegment(Vector2d(-1.0f, 0.0f), Vector2d(0.0f, 2.0f)));
	EXPECT_FALSE(bounds.intersectsSegment(Vector2d(2.0f, 0.0f), Vector2d(3.0f, 1.0f)));
	// Vertical segments use their end heights.
	EXPECT_TRUE(bounds.intersectsSegment(Vector2d(0.5f, -5.0f), Vector2d(0.5f, 5.0f)));
	// From y = 2 to y = 5 the segment stays wholly above the square.
	EXPECT_FALSE(bounds.intersectsSegment(Vector2d(0.5f, 2.0f), Vector2d(0.5f, 5.0f)));
	// Grown by 1.5·width on every side.
	EXPECT_FALSE(bounds.intersectsSegment(Vector2d(1.2f, -1.0f), Vector2d(1.2f, 2.0f)));
	// A width of 0.14 grows the box by 0.21, to x = 1.21, which is past the segment at 1.2. A
	// width of 0.13 grows it by 0.195, to 1.195, which falls short.
	EXPECT_TRUE(bounds.intersectsSegment(Vector2d(1.2f, -1.0f), Vector2d(1.2f, 2.0f), 0.14f));
	EXPECT_FALSE(bounds.intersectsSegment(Vector2d(1.2f, -1.0f), Vector2d(1.2f, 2.0f), 0.13f));
}

TEST(Geometry, distancesAndClosestPoints)
{
	Vector const a(0.0f, 0.0f, 0.0f);
	Vector const b(2.0f, 0.0f, 0.0f);
	// With true, the distance is to the segment. For (5, 4), false gives 4, the distance to the
	// infinite line. True gives 5, the distance to the end (2, 0) across (3, 4).
	EXPECT_FLOAT_EQ(Geometry::distanceToLine(Vector(1.0f, 3.0f, 0.0f), a, b, true), 3.0f);
	EXPECT_FLOAT_EQ(Geometry::distanceToLine(Vector(5.0f, 4.0f, 0.0f), a, b, false), 4.0f);
	EXPECT_FLOAT_EQ(Geometry::distanceToLine(Vector(5.0f, 4.0f, 0.0f), a, b, true), 5.0f);
	EXPECT_FLOAT_EQ(Geometry::distanceToLine(Vector(-3.0f, 4.0f, 0.0f), a, b, true), 5.0f);
	// With a zero-length line, false gives exactly 0, while true gives the distance to the point,
	// 5.
	EXPECT_EQ(Geometry::distanceToLine(Vector(3.0f, 4.0f, 0.0f), a, a, false), 0.0f);
	EXPECT_FLOAT_EQ(Geometry::distanceToLine(Vector(3.0f, 4.0f, 0.0f), a, a, true), 5.0f);

	// The point is projected onto the segment and then clamped: x = 1 lies inside, −1 clamps to a
	// and 9 clamps to b.
	EXPECT_EQ(Geometry::closestPointOnSegment(Vector(1.0f, 3.0f, 0.0f), a, b), Vector(1.0f, 0.0f, 0.0f));
	EXPECT_EQ(Geometry::closestPointOnSegment(Vector(-1.0f, 3.0f, 0.0f), a, b), a);
	EXPECT_EQ(Geometry::closestPointOnSegment(Vector(9.0f, 3.0f, 0.0f), a, b), b);
	// The 2D overload keeps the same project-then-clamp rule.
	EXPECT_EQ(Geometry::closestPointOnSegment(Vector2d(1.5f, 7.0f), Vector2d(0.0f, 0.0f), Vector2d(2.0f, 0.0f)), Vector2d(1.5f, 0.0f));
	EXPECT_EQ(Geometry::closestPointOnSegment(Vector2d(3.0f, 7.0f), Vector2d(0.0f, 0.0f), Vector2d(2.0f, 0.0f)), Vector2d(2.0f, 0.0f));
}
