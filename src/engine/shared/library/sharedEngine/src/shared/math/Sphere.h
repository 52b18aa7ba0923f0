#ifndef INCLUDED_Sphere_H
#define INCLUDED_Sphere_H

#include "shared/math/Vector.h"

class Sphere
{
public:
	constexpr Sphere() : m_centre(), m_radius(0.0f) {}
	// A negative or NaN radius is fatal.
	Sphere(Vector const & centre, float radius);

	void set(Vector const & centre, float radius);
	void setCentre(Vector const & centre) { m_centre = centre; }
	void setRadius(float radius);
	Vector const & getCentre() const { return m_centre; }
	float getRadius() const { return m_radius; }

	// Becomes the smallest sphere of this construction holding both.
	void grow(Sphere const & other);

	// Touching spheres do not intersect.
	bool intersects(Sphere const & other) const;

	bool intersectsLineSegment(Vector const & start, Vector const & end) const;
	// Where the line enters the sphere: behind the start when the start is inside.
	bool intersectsLineSegment(Vector const & start, Vector const & end, Vector & point) const;
	bool intersectsLineSegment(Vector const & start, Vector const & end, Vector & point, Vector & normal) const;

private:
	Vector m_centre;
	float m_radius;
};

#endif
