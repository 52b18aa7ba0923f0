/*
 * Intersects segments with triangles and triangle lists, and measures distances from points to
 * lines and segments. Every triangle test counts only a segment moving against the triangle's
 * normal: findFacingNormal builds that normal from the corners, or travelsAgainst checks a
 * caller's normal, and crossTriangle then finds where the segment crosses the plane and keeps the
 * point only inside the triangle. The list forms go through findAny, which stops at the first hit,
 * or findNearest, which keeps the hit closest to the start.
 */
#include "shared/math/Geometry.h"

#include "shared/math/Plane.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"

#include <cmath>

namespace GeometryNamespace
{
	// The shared tail of every triangle test: the crossing of the triangle's plane, inside the triangle.
	bool crossTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & normal, Vector const & start, Vector const & end, Vector & point)
	{
		// The plane passes through corner a; t is the crossing's fraction along start to end.
		float t = 0.0f;
		if (!Plane(normal, a).findIntersection(start, end, t))
			return false;
		Vector const hit = start + (end - start) * t;
		if (!hit.inTriangle(a, b, c))
			return false;
		// point is written only after hit is worked out, so findNearest may pass the same vector
		// as end and as point.
		point = hit;
		return true;
	}

	// For Vector and Vector2d alike.
	template <typename Point>
	Point closestPointOnSegment(Point const & p, Point const & a, Point const & b)
	{
		Point const e = b - a;
		float const s = (p - a).dot(e);
		// A zero-length segment gives s of 0 and returns a, so the division below never sees zero.
		// Worked: a (0,0), b (4,0), p (1,3) give s 4 and length squared 16, so a + e·0.25 = (1,0).
		if (s <= 0.0f)
			return a;
		if ((p - b).dot(e) >= 0.0f)
			return b;
		return a + e * (s / e.magnitudeSquared());
	}

	bool travelsAgainst(Vector const & normal, Vector const & start, Vector const & end)
	{
		// Strictly less: a segment lying along the plane, or of no length, does not count as
		// moving against it.
		return (end - start).dot(normal) < 0.0f;
	}

	bool findFacingNormal(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end, Vector & normal)
	{
		Vector n = (c - a).cross(b - a);
		// The sign test comes before normalising, since length does not change the sign; a
		// degenerate triangle has a zero cross product and fails the test.
		if (!travelsAgainst(n, start, end))
			return false;
		if (!n.normalize())
			return false;
		normal = n;
		return true;
	}

	// Each triangle is tested against the segment shortened to the nearest hit so far, so
	// the answer does not depend on the order of the triangles. normals may be null.
	bool findNearest(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const * const normals, Vector const & start, Vector const & end, Vector & point, Vector * const normal)
	{
		Vector nearest = end;
		Vector nearestNormal;
		bool hit = false;
		// Indices past the last whole triangle are ignored; a given normals list is read by
		// triangle number, one entry per three indices.
		size_t const triangleCount = indices.size() / 3;
		for (size_t triangle = 0; triangle < triangleCount; ++triangle)
		{
			Vector const & a = positions[indices[triangle * 3]];
			Vector const & b = positions[indices[triangle * 3 + 1]];
			Vector const & c = positions[indices[triangle * 3 + 2]];
			Vector facingNormal;
			if (normals)
				facingNormal = (*normals)[triangle];
			else if (!findFacingNormal(a, b, c, start, nearest, facingNormal))
				continue;
			// A supplied normal is checked against the segment as shortened so far.
			if (normals && !travelsAgainst(facingNormal, start, nearest))
				continue;
			if (crossTriangle(a, b, c, facingNormal, start, nearest, nearest))
			{
				hit = true;
				nearestNormal = facingNormal;
			}
		}
		if (!hit)
			return false;
		point = nearest;
		if (normal)
		{
			// A supplied normal need not be unit length, so it is normalised here; a computed one
			// already is.
			static_cast<void>(nearestNormal.normalize());
			*normal = nearestNormal;
		}
		return true;
	}

	bool findAny(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const * const normals, Vector const & start, Vector const & end)
	{
		size_t const triangleCount = indices.size() / 3;
		for (size_t triangle = 0; triangle < triangleCount; ++triangle)
		{
			Vector const & a = positions[indices[triangle * 3]];
			Vector const & b = positions[indices[triangle * 3 + 1]];
			Vector const & c = positions[indices[triangle * 3 + 2]];
			// Returns on the first hit in index order; which triangle it was is not kept.
			bool const hit = normals
				? Geometry::intersectFacingTriangle(a, b, c, (*normals)[triangle], start, end)
				: Geometry::intersectTriangle(a, b, c, start, end);
			if (hit)
				return true;
		}
		return false;
	}
}

using namespace GeometryNamespace;

bool Geometry::intersectTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end)
{
	Vector point;
	return intersectTriangle(a, b, c, start, end, point);
}

bool Geometry::intersectTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end, Vector & point)
{
	Vector normal;
	if (!findFacingNormal(a, b, c, start, end, normal))
		return false;
	return crossTriangle(a, b, c, normal, start, end, point);
}

bool Geometry::intersectTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end, Vector & point, Vector & normal)
{
	Vector facingNormal;
	if (!findFacingNormal(a, b, c, start, end, facingNormal))
		return false;
	if (!crossTriangle(a, b, c, facingNormal, start, end, point))
		return false;
	// normal is written only on a hit.
	normal = facingNormal;
	return true;
}

bool Geometry::intersectFacingTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & facingNormal, Vector const & start, Vector const & end)
{
	Vector point;
	return intersectFacingTriangle(a, b, c, facingNormal, start, end, point);
}

bool Geometry::intersectFacingTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & facingNormal, Vector const & start, Vector const & end, Vector & point)
{
	if (!travelsAgainst(facingNormal, start, end))
		return false;
	return crossTriangle(a, b, c, facingNormal, start, end, point);
}

bool Geometry::intersectFacingTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & facingNormal, Vector const & start, Vector const & end, Vector & point, Vector & normal)
{
	if (!intersectFacingTriangle(a, b, c, facingNormal, start, end, point))
		return false;
	normal = facingNormal;
	return true;
}

bool Geometry::intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, Vector const & start, Vector const & end)
{
	// The yes/no forms need no nearest hit, so they take findAny.
	return findAny(positions, indices, nullptr, start, end);
}

bool Geometry::intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, Vector const & start, Vector const & end, Vector & point)
{
	return findNearest(positions, indices, nullptr, start, end, point, nullptr);
}

bool Geometry::intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, Vector const & start, Vector const & end, Vector & point, Vector & normal)
{
	return findNearest(positions, indices, nullptr, start, end, point, &normal);
}

bool Geometry::intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const & normals, Vector const & start, Vector const & end)
{
	return findAny(positions, indices, &normals, start, end);
}

bool Geometry::intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const & normals, Vector const & start, Vector const & end, Vector & point)
{
	return findNearest(positions, indices, &normals, start, end, point, nullptr);
}

bool Geometry::intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const & normals, Vector const & start, Vector const & end, Vector & point, Vector & normal)
{
	return findNearest(positions, indices, &normals, start, end, point, &normal);
}

float Geometry::distanceToLine(Vector const & p, Vector const & a, Vector const & b, bool const segmentOnly)
{
	Vector const e = b - a;
	if (segmentOnly)
	{
		// For a segment, a point before a or past b is measured to that end; a zero-length segment
		// has e of zero and returns the distance to a.
		if ((p - a).dot(e) <= 0.0f)
			return (p - a).magnitude();
		if ((p - b).dot(e) >= 0.0f)
			return (p - b).magnitude();
	}
	float const length = e.magnitude();
	if (length == 0.0f)
		return 0.0f;
	// The cross product's length is the area of the parallelogram on e and p - a; divided by the
	// base length it gives the height, the distance to the line.
	return e.cross(p - a).magnitude() / length;
}

Vector Geometry::closestPointOnSegment(Vector const & p, Vector const & a, Vector const & b)
{
	return GeometryNamespace::closestPointOnSegment(p, a, b);
}

Vector2d Geometry::closestPointOnSegment(Vector2d const & p, Vector2d const & a, Vector2d const & b)
{
	return GeometryNamespace::closestPointOnSegment(p, a, b);
}
