#ifndef INCLUDED_Geometry_H
#define INCLUDED_Geometry_H

#include "shared/core/Types.h"

#include <vector>

class Vector;
class Vector2d;

// Segment tests against triangles, and distances to lines. A triangle (a, b, c) faces
// (c - a) × (b - a) and is hit only by segments travelling against that normal. Outputs
// are written only when a test returns true.
class Geometry
{
public:
	static bool intersectTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end);
	static bool intersectTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end, Vector & point);
	static bool intersectTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & start, Vector const & end, Vector & point, Vector & normal);

	// The same with the triangle's facing normal known (unit length, precomputed).
	static bool intersectFacingTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & facingNormal, Vector const & start, Vector const & end);
	static bool intersectFacingTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & facingNormal, Vector const & start, Vector const & end, Vector & point);
	static bool intersectFacingTriangle(Vector const & a, Vector const & b, Vector const & c, Vector const & facingNormal, Vector const & start, Vector const & end, Vector & point, Vector & normal);

	// Over an indexed triangle list, three indices a triangle. The plain form stops at the
	// first hit; the forms with a point report the hit nearest to start.
	static bool intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, Vector const & start, Vector const & end);
	static bool intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, Vector const & start, Vector const & end, Vector & point);
	static bool intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, Vector const & start, Vector const & end, Vector & point, Vector & normal);
	// The same with one stored facing normal per triangle.
	static bool intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const & normals, Vector const & start, Vector const & end);
	static bool intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const & normals, Vector const & start, Vector const & end, Vector & point);
	static bool intersectTriangles(std::vector<Vector> const & positions, std::vector<uint16> const & indices, std::vector<Vector> const & normals, Vector const & start, Vector const & end, Vector & point, Vector & normal);

	// Distance from p to the line through a and b, or to the segment when segmentOnly.
	static float distanceToLine(Vector const & p, Vector const & a, Vector const & b, bool segmentOnly);
	static Vector closestPointOnSegment(Vector const & p, Vector const & a, Vector const & b);
	static Vector2d closestPointOnSegment(Vector2d const & p, Vector2d const & a, Vector2d const & b);
};

#endif
