/*
 * Intersects two 2D segments by solving p + t·d = r + u·e with 2D cross products, accepting both
 * parameters up to a thousandth beyond [0, 1], and reports the point on this segment.
 */
#include "shared/math/LineSegment2d.h"

LineSegment2d::LineSegment2d(float const x0, float const y0, float const x1, float const y1) :
	m_start(x0, y0),
	m_end(x1, y1)
{
}

LineSegment2d::LineSegment2d(Vector2d const & start, Vector2d const & end) :
	m_start(start),
	m_end(end)
{
}

bool LineSegment2d::intersects(LineSegment2d const & other, Vector2d & point) const
{
	Vector2d const & p = m_start;
	Vector2d const & r = other.m_start;
	Vector2d const thisDirection = m_end - m_start;
	Vector2d const otherDirection = other.m_end - other.m_start;
	// Segments of almost no length are refused before h is formed, since their cross product would
	// be near zero.
	if (otherDirection.withinEpsilon(Vector2d::zero, 0.001f) || thisDirection.withinEpsilon(Vector2d::zero, 0.001f))
		return false;

	// Example: this (0,0) to (2,0) and other (1,-1) to (1,1) give h = 4, u = 0.5 and t = 0.5, so
	// point is (1,0).
	float const h = thisDirection.cross(otherDirection);
	if (h == 0.0f)
		return false;

	float const u = (r - p).cross(thisDirection) / h;
	if (u > 1.001f || u < -0.001f)
		return false;

	float const t = (r - p).cross(otherDirection) / h;
	if (t < -0.001f || t > 1.001f)
		return false;

	point = p + thisDirection * t;
	return true;
}
