/*
 * Builds planes and tests points and segments against them, all through the signed distance
 * computeDistanceTo. The point form of findIntersection reuses the fraction form.
 */
#include "shared/math/Plane.h"

#include <algorithm>

Plane::Plane(Vector const & a, Vector const & b, Vector const & c) :
	m_normal((c - a).cross(b - a)),
	m_d(0.0f)
{
	static_cast<void>(m_normal.normalize());
	// d is taken after normalising, so it matches the normal that is actually stored.
	m_d = -m_normal.dot(a);
}

Plane::Plane(Vector const & normal, Vector const & point) :
	m_normal(normal),
	m_d(-normal.dot(point))
{
}

Vector Plane::project(Vector const & point) const
{
	// Steps back along the normal by the signed distance; with normal (0,1,0) and d -2, point
	// (3,5,0) gives (3,2,0).
	return point - m_normal * computeDistanceTo(point);
}

bool Plane::findIntersection(Vector const & start, Vector const & end, float & t) const
{
	float const startDistance = computeDistanceTo(start);
	float const endDistance = computeDistanceTo(end);
	if (startDistance * endDistance > 1e-5f)
		return false;
	// Equal distances, as for a segment lying in the plane, give t 0 and avoid a division by zero.
	if (startDistance == endDistance)
	{
		t = 0.0f;
		return true;
	}
	t = std::clamp(startDistance / (startDistance - endDistance), 0.0f, 1.0f);
	return true;
}

bool Plane::findIntersection(Vector const & start, Vector const & end, Vector & point) const
{
	float t = 0.0f;
	if (!findIntersection(start, end, t))
		return false;
	point = start + (end - start) * t;
	return true;
}
