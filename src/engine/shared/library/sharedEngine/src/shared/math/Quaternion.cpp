/*
 * Converts between quaternions and rotation matrices given as three column axes, composes
 * rotations and rotates vectors. set is the matrix-to-quaternion path used by the axis
 * constructor, and getAxisI, getAxisJ and getAxisK are the reverse. rotate, yaw, pitch and roll
 * all compose an axis-angle turn on the right through operator*.
 */
#include "shared/math/Quaternion.h"

#include "shared/math/Math.h"

#include <algorithm>
#include <cmath>

Quaternion const Quaternion::identity(0.0f, 0.0f, 0.0f, 1.0f);

Quaternion::Quaternion(Vector const & i, Vector const & j, Vector const & k) :
	x(0.0f),
	y(0.0f),
	z(0.0f),
	w(1.0f)
{
	set(i, j, k);
}

Quaternion Quaternion::fromVectorAndScalar(Vector const & vector, float const scalar)
{
	return Quaternion(vector.x, vector.y, vector.z, scalar);
}

Quaternion Quaternion::fromAxisAngle(Vector const & axis, float const angle)
{
	// Half angles: a turn of pi about unitZ gives about (0, 0, 1, 0).
	float const s = std::sin(angle * 0.5f);
	return Quaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f));
}

void Quaternion::set(Vector const & i, Vector const & j, Vector const & k)
{
	float const trace = i.x + j.y + k.z;
	// A positive trace means w is not small, so dividing by s is well conditioned. For the
	// identity, the trace is 3, s is 2, w is 1 and h is 0.25, so x, y and z come out 0.
	if (trace > 1e-7f)
	{
		float const s = std::sqrt(trace + 1.0f);
		w = s * 0.5f;
		float const h = 0.5f / s;
		x = (j.z - k.y) * h;
		y = (k.x - i.z) * h;
		z = (i.y - j.x) * h;
	}
	else if (i.x > j.y && i.x > k.z)
	{
		float const s = std::sqrt(1.0f + i.x - j.y - k.z);
		x = s * 0.5f;
		float const h = 0.5f / s;
		y = (j.x + i.y) * h;
		z = (i.z + k.x) * h;
		w = (j.z - k.y) * h;
	}
	else if (j.y > k.z)
	{
		float const s = std::sqrt(1.0f - i.x + j.y - k.z);
		y = s * 0.5f;
		float const h = 0.5f / s;
		x = (j.x + i.y) * h;
		z = (k.y + j.z) * h;
		w = (k.x - i.z) * h;
	}
	else
	{
		float const s = std::sqrt(1.0f - i.x - j.y + k.z);
		z = s * 0.5f;
		float const h = 0.5f / s;
		x = (i.z + k.x) * h;
		y = (k.y + j.z) * h;
		w = (i.y - j.x) * h;
	}

	// Rescales to unit length, absorbing axes that are not quite orthonormal.
	float const length = std::sqrt(x * x + y * y + z * z + w * w);
	x /= length;
	y /= length;
	z /= length;
	w /= length;
}

Vector Quaternion::getAxisI() const
{
	return Vector(1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y));
}

Vector Quaternion::getAxisJ() const
{
	return Vector(2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x));
}

Vector Quaternion::getAxisK() const
{
	return Vector(2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y));
}

void Quaternion::getAxes(Vector & i, Vector & j, Vector & k) const
{
	i = getAxisI();
	j = getAxisJ();
	k = getAxisK();
}

Quaternion Quaternion::operator*(Quaternion const & rhs) const
{
	Vector const u1(x, y, z);
	Vector const u2(rhs.x, rhs.y, rhs.z);
	// Vector part w1·u2 + w2·u1 + u1×u2; scalar part w1·w2 − u1·u2.
	Vector const v = u2 * w + u1 * rhs.w + u1.cross(u2);
	return Quaternion(v.x, v.y, v.z, w * rhs.w - u1.dot(u2));
}

Vector Quaternion::rotateVector(Vector const & v) const
{
	Vector const u(x, y, z);
	Vector const t = v * w + u.cross(v);
	// The expansion of q v q* for a unit q, without building the conjugate quaternion.
	return u * u.dot(v) + t * w + t.cross(-u);
}

void Quaternion::rotate(Vector const & axis, float const angle)
{
	*this = *this * fromAxisAngle(axis, angle);
}

void Quaternion::yaw(float const angle)
{
	rotate(Vector::unitY, angle);
}

void Quaternion::pitch(float const angle)
{
	rotate(Vector::unitX, angle);
}

void Quaternion::roll(float const angle)
{
	rotate(Vector::unitZ, angle);
}

Quaternion Quaternion::getRotationBetween(Vector const & from, Vector const & to, float const maxAngle)
{
	Vector fromDirection = from;
	Vector toDirection = to;
	// A direction that cannot be normalised gives no rotation.
	if (!fromDirection.normalize() || !toDirection.normalize())
		return identity;

	float const d = fromDirection.dot(toDirection);
	if (d >= 0.999999f && d <= 1.000001f)
		return identity;

	// Opposite directions have no cross product to turn about, so any perpendicular axis is used,
	// turning by pi or by maxAngle if that is smaller.
	if (d >= -1.000001f && d <= -0.999999f)
	{
		Quaternion result;
		result.rotate(fromDirection.findPerpendicular(), std::min(Math::cms_pi, maxAngle));
		return result;
	}

	Vector axis = fromDirection.cross(toDirection);
	static_cast<void>(axis.normalize());
	// atan2 of the part of to perpendicular to from, against their cosine, gives the angle in [0,
	// pi] without the precision loss of acos near the ends.
	float angle = std::atan2((toDirection - fromDirection * d).magnitude(), d);
	angle = std::max(std::min(maxAngle, angle), -maxAngle);
	return fromAxisAngle(axis, angle);
}
