/*
 * Implements the Vector members that need more than one line: lengths built on the inline squared
 * forms, a guarded normalisation, heading and pitch angles, reflection, perpendiculars and bases,
 * and a point-in-triangle test. normalize is the guard the others lean on, since its false return
 * for near-zero vectors decides which construction findPerpendicular keeps and what
 * makeOrthonormalBasis reports.
 */
#include "shared/math/Vector.h"

#include "shared/math/Vector2d.h"

#include <cmath>

Vector const Vector::zero(0.0f, 0.0f, 0.0f);
Vector const Vector::unitX(1.0f, 0.0f, 0.0f);
Vector const Vector::unitY(0.0f, 1.0f, 0.0f);
Vector const Vector::unitZ(0.0f, 0.0f, 1.0f);
Vector const Vector::xyz111(1.0f, 1.0f, 1.0f);

Vector Vector::fromXZ(Vector2d const & v)
{
	return Vector(v.x, 0.0f, v.y);
}

float Vector::magnitude() const
{
	return std::sqrt(magnitudeSquared());
}

float Vector::magnitudeBetween(Vector const & other) const
{
	return std::sqrt(magnitudeBetweenSquared(other));
}

float Vector::magnitudeXZ() const
{
	return std::sqrt(x * x + z * z);
}

bool Vector::normalize()
{
	float const length = magnitude();
	// Written so that a NaN length fails too.
	if (!(length >= 0.001f))
		return false;
	x /= length;
	y /= length;
	z /= length;
	return true;
}

bool Vector::withinEpsilon(Vector const & other, float const epsilon) const
{
	return x >= other.x - epsilon && x <= other.x + epsilon
		&& y >= other.y - epsilon && y <= other.y + epsilon
		&& z >= other.z - epsilon && z <= other.z + epsilon;
}

bool Vector::isValid() const
{
	return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

float Vector::theta() const
{
	// atan2 of x over z, so +k gives 0 and +i gives π/2, with (0,0,-1) at ±π.
	return std::atan2(x, z);
}

float Vector::phi() const
{
	return std::atan2(-y, std::sqrt(x * x + z * z));
}

Vector Vector::reflect(Vector const & normal) const
{
	// Computes v - 2(v·n)n, which mirrors only for a unit normal: (1,-1,0) off (0,1,0) gives
	// (1,1,0).
	return *this - normal * (2.0f * dot(normal));
}

Vector Vector::findPerpendicular() const
{
	// Turns the vector a quarter turn about x, (x,y,z) to (0,z,-y); unitY becomes (0,0,-1).
	Vector const straightUp(0.0f, z, -y);
	if (withinEpsilon(unitY, 0.001f))
	{
		Vector result = straightUp;
		static_cast<void>(result.normalize());
		return result;
	}

	// Perpendicular within the x-z plane, since its dot with this is -zx + xz = 0; it is zero when
	// x and z are both near zero.
	Vector result(-z, 0.0f, x);
	if (result.normalize())
		return result;

	// Along the y axis, but not straight up (downwards, or longer than a unit): the
	// construction above collapses to zero, so turn about x as for straight up.
	result = straightUp;
	static_cast<void>(result.normalize());
	return result;
}

bool Vector::makeOrthonormalBasis(Vector & a, Vector & b) const
{
	a = findPerpendicular();
	// |a × this| is |this| for a unit a perpendicular to it, so the false return means this is
	// shorter than 0.001.
	b = a.cross(*this);
	return b.normalize();
}

bool Vector::inTriangle(Vector const & a, Vector const & b, Vector const & c) const
{
	Vector const & p = *this;
	// Each test compares the cross products of an edge with the third vertex and with p; a
	// negative dot puts p on the other side of that edge.
	if ((a - b).cross(c - b).dot((p - b).cross(c - b)) < 0.0f)
		return false;
	if ((b - a).cross(c - a).dot((p - a).cross(c - a)) < 0.0f)
		return false;
	return (c - a).cross(b - a).dot((p - a).cross(b - a)) >= 0.0f;
}
