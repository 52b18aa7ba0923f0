/*
 * Implements the Vector2d members that need a square root, with the same guarded normalisation as
 * Vector; fromXZ keeps x and z, so (1,2,3) becomes (1,3).
 */
#include "shared/math/Vector2d.h"

#include "shared/math/Vector.h"

#include <cmath>

Vector2d const Vector2d::zero(0.0f, 0.0f);

Vector2d Vector2d::fromXZ(Vector const & v)
{
	return Vector2d(v.x, v.z);
}

float Vector2d::magnitude() const
{
	return std::sqrt(magnitudeSquared());
}

float Vector2d::magnitudeBetween(Vector2d const & other) const
{
	return std::sqrt(distanceSquared(other));
}

bool Vector2d::withinEpsilon(Vector2d const & other, float const epsilon) const
{
	return x >= other.x - epsilon && x <= other.x + epsilon
		&& y >= other.y - epsilon && y <= other.y + epsilon;
}

bool Vector2d::normalize()
{
	float const length = magnitude();
	// Negated so a NaN length fails too.
	if (!(length >= 0.001f))
		return false;
	x /= length;
	y /= length;
	return true;
}
