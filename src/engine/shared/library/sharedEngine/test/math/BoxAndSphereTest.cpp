/*
 * Checks the bounding volumes: growth, containment, corners and segment tests of AxisAlignedBox;
 * construction, growth and intersection of Sphere; and Volume as a set of planes tested against
 * spheres. Most tests run tables of cases against the cube cms_box, from -1 to 1, or against a
 * unit sphere at the origin. Where a result comes from a division, it is compared with vectorNear
 * at 1e-6. Output arguments are filled with sentinel values first, so that a miss can be shown to
 * leave them unchanged. Invalid indices and radii are fatal.
 */
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/Sphere.h"
#include "shared/math/Volume.h"

#include "testSupport/ThrowingErrorHandler.h"

#include "MathTestSupport.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace BoxAndSphereTestNamespace
{
	// Shared by the corner and segment tests. Its faces lie on the planes where x, y or z equals
	// -1 or 1.
	AxisAlignedBox const cms_box(Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f));
}

using namespace BoxAndSphereTestNamespace;

TEST(AxisAlignedBox, growingContainmentAndCorners)
{
	AxisAlignedBox box;
	// A default box is empty, with its minimum at FLT_MAX. The first grow sets both corners to the
	// point.
	EXPECT_TRUE(box.isEmpty());
	box.grow(Vector(1.0f, 2.0f, 3.0f));
	EXPECT_FALSE(box.isEmpty());
	EXPECT_EQ(box.getMin(), Vector(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(box.getMax(), Vector(1.0f, 2.0f, 3.0f));
	box.grow(AxisAlignedBox(Vector(-1.0f, 2.5f, 0.0f), Vector(0.0f, 4.0f, 1.0f)));
	EXPECT_EQ(box.getMin(), Vector(-1.0f, 2.0f, 0.0f));
	EXPECT_EQ(box.getMax(), Vector(1.0f, 4.0f, 3.0f));
	// Worked example: after both grows, min is (-1, 2, 0) and max is (1, 4, 3). The centre is
	// their midpoint, and the radius is half the diagonal, sqrt(1² + 1² + 1.5²).
	EXPECT_EQ(box.getCentre(), Vector(0.0f, 3.0f, 1.5f));
	EXPECT_FLOAT_EQ(box.getRadius(), std::sqrt(1.0f + 1.0f + 2.25f));
	// Containment includes the faces: the max corner itself counts, while a point 0.0001 past it
	// does not.
	EXPECT_TRUE(box.contains(Vector(1.0f, 4.0f, 3.0f)));
	EXPECT_FALSE(box.contains(Vector(1.0f, 4.0f, 3.0001f)));

	EXPECT_EQ(AxisAlignedBox::unitBox.getMin(), Vector(-0.5f, -0.5f, -0.5f));
	EXPECT_EQ(AxisAlignedBox::unitBox.getMax(), Vector(0.5f, 0.5f, 0.5f));
	EXPECT_EQ(AxisAlignedBox().getMin(), Vector(FLT_MAX, FLT_MAX, FLT_MAX));

	AxisAlignedBox const corners(Vector(1.0f, 2.0f, 3.0f), Vector(4.0f, 5.0f, 6.0f));
	// Corner order: indices 0 to 3 lie at min y and 4 to 7 at max y. Each group runs (max x, min
	// z), (max x, max z), (min x, max z), (min x, min z).
	Vector const expected[] = {
		Vector(4.0f, 2.0f, 3.0f), Vector(4.0f, 2.0f, 6.0f), Vector(1.0f, 2.0f, 6.0f), Vector(1.0f, 2.0f, 3.0f),
		Vector(4.0f, 5.0f, 3.0f), Vector(4.0f, 5.0f, 6.0f), Vector(1.0f, 5.0f, 6.0f), Vector(1.0f, 5.0f, 3.0f)};
	ASSERT_EQ(corners.getNumberOfCorners(), 8);
	for (int index = 0; index < 8; ++index)
		EXPECT_EQ(corners.getCorner(index), expected[index]) << index;
}

TEST(AxisAlignedBox, cornerOutsideZeroToSevenIsFatal)
{
	ScopedThrowingErrorHandler errors;
	// Valid indices are 0 to 7, and stepping past either end is fatal.
	EXPECT_FATAL(cms_box.getCorner(8), "index 8 out of range (0..7)");
	EXPECT_FATAL(cms_box.getCorner(-1), "index -1 out of range (0..7)");
}

TEST(AxisAlignedBox, segmentFromOutsideReportsTheFaceItEntersAndItsNormal)
{
	struct Case
	{
		char const * name;
		Vector start;
		Vector end;
		bool hits;
		Vector point;
		Vector normal;
	};
	// Face numbers in the case names: 0 to 2 are +x, +y and +z, and 3 to 5 are -x, -y and -z. The
	// normal is the outward normal of the face entered. In "later crossing wins", the segment from
	// (-3, -2) to (1, 2) reaches y = -1 at t = 0.25, where x = -2 lies outside the box. It reaches
	// x = -1 at t = 0.5, where y = 0, so the later entry is the hit. Through an edge, both planes
	// are reached at t = 0.5 and face 3 is reported rather than face 4.
	Case const cases[] = {
		{"through face 3", Vector(-2.0f, 0.0f, 0.0f), Vector(2.0f, 0.0f, 0.0f), true, Vector(-1.0f, 0.0f, 0.0f), Vector(-1.0f, 0.0f, 0.0f)},
		{"through face 0", Vector(2.0f, 0.5f, 0.0f), Vector(-2.0f, 0.5f, 0.0f), true, Vector(1.0f, 0.5f, 0.0f), Vector(1.0f, 0.0f, 0.0f)},
		{"through face 1", Vector(0.0f, 5.0f, 0.0f), Vector(0.0f, -5.0f, 0.0f), true, Vector(0.0f, 1.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f)},
		{"through face 4", Vector(0.0f, -5.0f, 0.25f), Vector(0.0f, 5.0f, 0.25f), true, Vector(0.0f, -1.0f, 0.25f), Vector(0.0f, -1.0f, 0.0f)},
		{"through face 2", Vector(0.0f, 0.0f, 3.0f), Vector(0.0f, 0.0f, 0.0f), true, Vector(0.0f, 0.0f, 1.0f), Vector(0.0f, 0.0f, 1.0f)},
		{"through face 5", Vector(0.0f, 0.0f, -3.0f), Vector(0.0f, 0.0f, 0.0f), true, Vector(0.0f, 0.0f, -1.0f), Vector(0.0f, 0.0f, -1.0f)},
		{"later crossing wins", Vector(-3.0f, -2.0f, 0.0f), Vector(1.0f, 2.0f, 0.0f), true, Vector(-1.0f, 0.0f, 0.0f), Vector(-1.0f, 0.0f, 0.0f)},
		{"exactly through an edge: the lower face", Vector(-2.0f, -2.0f, 0.0f), Vector(0.0f, 0.0f, 0.0f), true, Vector(-1.0f, -1.0f, 0.0f), Vector(-1.0f, 0.0f, 0.0f)},
		{"start on the plane of a face, outside it", Vector(-1.0f, 5.0f, 0.0f), Vector(0.0f, 0.0f, 0.0f), true, Vector(-0.2f, 1.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f)},
		{"passes beside", Vector(-2.0f, 2.0f, 0.0f), Vector(2.0f, 3.0f, 0.0f), false, Vector(), Vector()},
		{"stops short", Vector(-3.0f, 0.0f, 0.0f), Vector(-2.0f, 0.0f, 0.0f), false, Vector(), Vector()},
		{"moves away", Vector(-3.0f, 0.0f, 0.0f), Vector(-6.0f, 0.0f, 0.0f), false, Vector(), Vector()},
	};
	for (Case const & c : cases)
	{
		EXPECT_EQ(cms_box.intersectsSegment(c.start, c.end), c.hits) << c.name;
		// These are sentinel values that no hit here could produce, so a miss that wrote anything
		// would show.
		Vector point(9.0f, 9.0f, 9.0f);
		Vector normal(9.0f, 9.0f, 9.0f);
		EXPECT_EQ(cms_box.intersectsSegment(c.start, c.end, point, normal), c.hits) << c.name;
		if (c.hits)
		{
			EXPECT_TRUE(vectorNear(point, c.point, 1e-6f)) << c.name;
			EXPECT_EQ(normal, c.normal) << c.name;
			Vector pointOnly;
			// The overload that takes only a point must give the same point as the one that also
			// takes a normal.
			EXPECT_TRUE(cms_box.intersectsSegment(c.start, c.end, pointOnly));
			EXPECT_EQ(pointOnly, point) << c.name;
		}
		else
		{
			// Outputs are untouched on a miss.
			EXPECT_EQ(point, Vector(9.0f, 9.0f, 9.0f)) << c.name;
			EXPECT_EQ(normal, Vector(9.0f, 9.0f, 9.0f)) << c.name;
		}
	}
}

TEST(AxisAlignedBox, segmentFromInsideReportsWhereTheLineCameIn)
{
	struct Case
	{
		char const * name;
		Vector start;
		Vector end;
		Vector point;
		Vector normal;
	};
	// When the start is inside or on a face, the hit is where the line, extended backwards, enters
	// the box. From the origin towards (0.25, -1, 0), the backward line reaches y = 1 at t = -1,
	// where x = -0.25. A segment of no length has no direction, so the nearest face is taken: x =
	// 0.9 lies 0.1 from x = 1.
	Case const cases[] = {
		{"starting on a face, running outwards", Vector(1.0f, 0.0f, 0.0f), Vector(3.0f, 0.0f, 0.0f), Vector(-1.0f, 0.0f, 0.0f), Vector(-1.0f, 0.0f, 0.0f)},
		{"inside, running along x", Vector(0.0f, 0.5f, 0.2f), Vector(0.5f, 0.5f, 0.2f), Vector(-1.0f, 0.5f, 0.2f), Vector(-1.0f, 0.0f, 0.0f)},
		{"inside, running down at a slant", Vector(0.0f, 0.0f, 0.0f), Vector(0.25f, -1.0f, 0.0f), Vector(-0.25f, 1.0f, 0.0f), Vector(0.0f, 1.0f, 0.0f)},
		{"no length: the nearest face", Vector(0.9f, 0.0f, -0.2f), Vector(0.9f, 0.0f, -0.2f), Vector(1.0f, 0.0f, -0.2f), Vector(1.0f, 0.0f, 0.0f)},
	};
	for (Case const & c : cases)
	{
		EXPECT_TRUE(cms_box.intersectsSegment(c.start, c.end)) << c.name;
		Vector point;
		Vector normal;
		ASSERT_TRUE(cms_box.intersectsSegment(c.start, c.end, point, normal)) << c.name;
		EXPECT_TRUE(vectorNear(point, c.point, 1e-6f)) << c.name;
		EXPECT_EQ(normal, c.normal) << c.name;
	}
}

TEST(Sphere, constructionRefusesNegativeAndNanRadii)
{
	ScopedThrowingErrorHandler errors;
	// A radius of -0.0 is accepted. NaN is refused with the same message as a negative radius.
	Sphere const zero(Vector::zero, -0.0f);
	EXPECT_EQ(zero.getRadius(), 0.0f);
	EXPECT_FATAL(Sphere(Vector::zero, -1.0f), "Sphere built with negative radius -1.000000");
	EXPECT_FATAL(Sphere(Vector::zero, std::numeric_limits<float>::quiet_NaN()), "Sphere built with negative radius");
	Sphere sphere;
	EXPECT_FATAL(sphere.setRadius(-0.5f), "negative radius -0.500000");
	EXPECT_FATAL(sphere.set(Vector::unitX, -2.0f), "negative radius -2.000000");
	// The failed set left the centre unchanged.
	EXPECT_EQ(sphere.getCentre(), Vector::zero);
	sphere.setCentre(Vector::unitY);
	EXPECT_EQ(sphere.getCentre(), Vector::unitY);
}

TEST(Sphere, growing)
{
	// grow keeps a sphere that already contains the other one, and takes the other's values when
	// the other contains it.
	Sphere big(Vector::zero, 2.0f);
	big.grow(Sphere(Vector(1.0f, 0.0f, 0.0f), 1.0f));
	EXPECT_EQ(big.getCentre(), Vector::zero);
	EXPECT_EQ(big.getRadius(), 2.0f);

	Sphere small(Vector(1.0f, 0.0f, 0.0f), 1.0f);
	small.grow(Sphere(Vector::zero, 2.0f));
	EXPECT_EQ(small.getCentre(), Vector::zero);
	EXPECT_EQ(small.getRadius(), 2.0f);

	// Spheres that lie apart are grown to span both: x from -1 to 5 gives a centre of 2 and a
	// radius of 3.
	Sphere apart(Vector::zero, 1.0f);
	apart.grow(Sphere(Vector(4.0f, 0.0f, 0.0f), 1.0f));
	EXPECT_EQ(apart.getCentre(), Vector(2.0f, 0.0f, 0.0f));
	EXPECT_EQ(apart.getRadius(), 3.0f);
}

TEST(Sphere, sphereAndSegmentTests)
{
	Sphere const unit(Vector::zero, 1.0f);
	// Spheres that just touch, with centres 2 apart and radii summing to 2, do not intersect; at
	// 1.999 apart they do.
	EXPECT_FALSE(unit.intersects(Sphere(Vector(2.0f, 0.0f, 0.0f), 1.0f)));
	EXPECT_TRUE(unit.intersects(Sphere(Vector(1.999f, 0.0f, 0.0f), 1.0f)));

	EXPECT_TRUE(unit.intersectsLineSegment(Vector(-5.0f, 0.5f, 0.0f), Vector(5.0f, 0.5f, 0.0f)));
	// A segment tangent at y = 1 counts, while one at y = 1.01 does not, nor does one lying wholly
	// beyond the sphere along z.
	EXPECT_TRUE(unit.intersectsLineSegment(Vector(-5.0f, 1.0f, 0.0f), Vector(5.0f, 1.0f, 0.0f)));
	EXPECT_FALSE(unit.intersectsLineSegment(Vector(-5.0f, 1.01f, 0.0f), Vector(5.0f, 1.01f, 0.0f)));
	EXPECT_FALSE(unit.intersectsLineSegment(Vector(0.0f, 0.0f, 2.0f), Vector(0.0f, 0.0f, 5.0f)));

	// Very short segments count only with an end strictly inside. The corners are chosen so
	// that their squared distances are exact.
	float const unitOfLength = std::ldexp(1.0f, -10);
	// In units of 2^-10, the radius squared is 25 and the ends have squared lengths 8, 13, 25 and
	// 25. The first segment has both ends inside. The second has both ends exactly on the surface,
	// and its midpoint (3.5, 3.5), at 24.5, lies inside, yet the segment is not counted.
	Sphere const tiny(Vector::zero, 5.0f * unitOfLength);
	EXPECT_TRUE(tiny.intersectsLineSegment(Vector(2.0f, 2.0f, 0.0f) * unitOfLength, Vector(3.0f, 2.0f, 0.0f) * unitOfLength));
	EXPECT_FALSE(tiny.intersectsLineSegment(Vector(3.0f, 4.0f, 0.0f) * unitOfLength, Vector(4.0f, 3.0f, 0.0f) * unitOfLength));
}

TEST(Sphere, entryPointOfASegment)
{
	Sphere const unit(Vector::zero, 1.0f);
	struct Case
	{
		char const * name;
		Vector start;
		Vector end;
		bool hits;
		Vector point;
	};
	// A hit reports where the line enters the sphere even when the start is inside, so the point
	// can lie behind the start. For a segment of no length inside, the point is the exit along the
	// direction from the centre, or straight up (+y) at the centre itself.
	Case const cases[] = {
		{"from outside through the sphere", Vector(0.0f, 0.0f, -5.0f), Vector(0.0f, 0.0f, 5.0f), true, Vector(0.0f, 0.0f, -1.0f)},
		{"from outside, stopping inside", Vector(0.0f, 0.0f, -5.0f), Vector(0.0f, 0.0f, 0.0f), true, Vector(0.0f, 0.0f, -1.0f)},
		{"start inside: the entry lies behind the start", Vector(0.0f, 0.0f, 0.5f), Vector(0.0f, 0.0f, 0.75f), true, Vector(0.0f, 0.0f, -1.0f)},
		{"start at the centre", Vector::zero, Vector(3.0f, 0.0f, 0.0f), true, Vector(-1.0f, 0.0f, 0.0f)},
		{"sphere behind the start", Vector(0.0f, 0.0f, 5.0f), Vector(0.0f, 0.0f, 10.0f), false, Vector()},
		{"stops short", Vector(0.0f, 0.0f, -5.0f), Vector(0.0f, 0.0f, -2.0f), false, Vector()},
		{"line misses", Vector(-5.0f, 1.5f, 0.0f), Vector(5.0f, 1.5f, 0.0f), false, Vector()},
		{"a point inside: out through its own side", Vector(0.0f, 0.5f, 0.0f), Vector(0.0f, 0.5f, 0.0f), true, Vector(0.0f, 1.0f, 0.0f)},
		{"a point at the centre: out through the top", Vector::zero, Vector::zero, true, Vector(0.0f, 1.0f, 0.0f)},
		{"a point outside", Vector(0.0f, 2.0f, 0.0f), Vector(0.0f, 2.0f, 0.0f), false, Vector()},
	};
	for (Case const & c : cases)
	{
		Vector point(7.0f, 7.0f, 7.0f);
		Vector normal(7.0f, 7.0f, 7.0f);
		EXPECT_EQ(unit.intersectsLineSegment(c.start, c.end, point, normal), c.hits) << c.name;
		if (!c.hits)
		{
			EXPECT_EQ(point, Vector(7.0f, 7.0f, 7.0f)) << c.name;
			continue;
		}
		EXPECT_TRUE(vectorNear(point, c.point, 1e-6f)) << c.name;
		// On the unit sphere at the origin, the normal equals the hit point.
		EXPECT_TRUE(vectorNear(normal, c.point, 1e-6f)) << c.name;
	}

	// The normal is scaled by the radius.
	Sphere const placed(Vector(10.0f, 0.0f, 0.0f), 2.0f);
	Vector point;
	Vector normal;
	ASSERT_TRUE(placed.intersectsLineSegment(Vector::zero, Vector(20.0f, 0.0f, 0.0f), point, normal));
	EXPECT_EQ(point, Vector(8.0f, 0.0f, 0.0f));
	// Worked example: the line from 0 along +x enters at 10 - 2 = 8, and (8 - 10) / 2 gives the
	// normal -1.
	EXPECT_EQ(normal, Vector(-1.0f, 0.0f, 0.0f));
}

TEST(Volume, planesAndSphereTest)
{
	ScopedThrowingErrorHandler errors;
	// Volume(6) starts with six planes; plane 5 has normal +y before any plane is set.
	Volume cube(6);
	ASSERT_EQ(cube.getNumberOfPlanes(), 6);
	EXPECT_EQ(cube.getPlane(5).getNormal(), Vector::unitY);
	Vector const normals[] = {Vector::unitX, Vector::unitY, Vector::unitZ, -Vector::unitX, -Vector::unitY, -Vector::unitZ};
	// Plane(n, -1) for each axis direction puts a face at distance 1, so the six planes bound the
	// cube from -1 to 1.
	for (int n = 0; n < 6; ++n)
		cube.setPlane(n, Plane(normals[n], -1.0f));
	EXPECT_FATAL(cube.getPlane(6), "Invalid index 6");
	EXPECT_FATAL(cube.getPlane(-1), "Invalid index -1");

	// A sphere is excluded only when it lies wholly on the normal side of some plane. At (1.5, 0,
	// 0), its distance to x = 1 is 0.5: with radius 0.5 it still intersects, with 0.49 it does
	// not. A volume with no planes intersects every sphere.
	EXPECT_TRUE(cube.intersects(Sphere(Vector::zero, 0.1f)));
	EXPECT_TRUE(cube.intersects(Sphere(Vector(1.5f, 0.0f, 0.0f), 0.5f)));
	EXPECT_FALSE(cube.intersects(Sphere(Vector(1.5f, 0.0f, 0.0f), 0.49f)));
	EXPECT_FALSE(cube.intersects(Sphere(Vector(0.0f, 0.0f, -3.0f), 1.0f)));
	EXPECT_TRUE(Volume().intersects(Sphere(Vector(1e6f, 0.0f, 0.0f), 0.0f)));

	Volume copy(cube);
	// The copy has its own planes. The half-space x <= 0 added to the copy excludes the sphere at
	// x = 0.5, while the original cube still accepts it.
	copy.addPlane(Plane(Vector::unitX, 0.0f));
	EXPECT_EQ(copy.getNumberOfPlanes(), 7);
	EXPECT_FALSE(copy.intersects(Sphere(Vector(0.5f, 0.0f, 0.0f), 0.1f)));
	EXPECT_TRUE(cube.intersects(Sphere(Vector(0.5f, 0.0f, 0.0f), 0.1f)));
}
