#ifndef INCLUDED_Plane_H
#define INCLUDED_Plane_H

#include "shared/math/Vector.h"

// Points p with normal·p + d = 0; normal·p + d is the signed distance, positive on the
// side the normal points to.
class Plane
{
public:
	constexpr Plane() : m_normal(0.0f, 1.0f, 0.0f), m_d(0.0f) {}
	// Through three points, facing (c - a) × (b - a); a degenerate triangle keeps the unnormalised cross product.
	Plane(Vector const & a, Vector const & b, Vector const & c);
	// The normal is used as given.
	Plane(Vector const & normal, Vector const & point);
	constexpr Plane(Vector const & normal, float const d) : m_normal(normal), m_d(d) {}

	void set(Vector const & normal, float const d) { m_normal = normal; m_d = d; }
	Vector const & getNormal() const { return m_normal; }
	float getD() const { return m_d; }

	float computeDistanceTo(Vector const & point) const { return m_normal.dot(point) + m_d; }
	Vector project(Vector const & point) const;

	// The fraction along start..end where the segment crosses, clamped to [0, 1]. Ends that
	// lie on one side but within a small band of the plane still count as crossing.
	bool findIntersection(Vector const & start, Vector const & end, float & t) const;
	bool findIntersection(Vector const & start, Vector const & end, Vector & point) const;

private:
	Vector m_normal;
	float m_d;
};

#endif
