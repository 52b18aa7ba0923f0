/*
 * Stores a position and three axes m_i, m_j and m_k: rotateTranslate_p2l dots against them, so
 * they act as the columns of the local-to-parent rotation. _l2p maps local to parent, and _p2l
 * applies the transpose to map back. The rotation changes either by turning pairs of axes in place
 * (yaw_l, pitch_l, roll_l) or through Quaternion. multiply composes transforms, interpolate blends
 * towards another one, and isValid checks a finite position inside a box of ±5000 with near-unit
 * axes.
 */
#include "shared/math/Transform.h"

#include "shared/math/Math.h"
#include "shared/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace TransformNamespace
{
	bool isUnitAxis(Vector const & axis)
	{
		float const lengthSquared = axis.magnitudeSquared();
		// Squared length 0.99 to 1.01 is length of about 0.995 to 1.005. Orthogonality is not
		// checked.
		return axis.isValid() && lengthSquared >= 0.99f && lengthSquared <= 1.01f;
	}

	bool isWithinWorld(float const value)
	{
		return value >= -5000.0f && value <= 5000.0f;
	}

	// Turns two axes in their plane, the first toward the second, by the angle whose cosine
	// and sine are given.
	void turnAxes(Vector & first, Vector & second, float const c, float const s)
	{
		// With c and s of a quarter turn (0, 1), first becomes second and second becomes the old
		// first negated.
		Vector const turned = first * c + second * s;
		second = second * c - first * s;
		first = turned;
	}
}

using namespace TransformNamespace;

Transform const Transform::identity;

Transform::Transform(Vector const & position, Quaternion const & rotation) :
	m_position(position),
	m_i(),
	m_j(),
	m_k()
{
	rotation.getAxes(m_i, m_j, m_k);
}

void Transform::resetRotation()
{
	m_i = Vector::unitX;
	m_j = Vector::unitY;
	m_k = Vector::unitZ;
}

void Transform::setRotation(Quaternion const & rotation)
{
	rotation.getAxes(m_i, m_j, m_k);
}

Quaternion Transform::getRotation() const
{
	// Goes through Quaternion's matrix constructor, which renormalises the result.
	return Quaternion(m_i, m_j, m_k);
}

void Transform::rotateTranslate_l2p(Vector * const points, int const count) const
{
	// A copy: the points could alias this transform's own floats, which would make the
	// compiler reload them for every point.
	Transform const transform = *this;
	for (int n = 0; n < count; ++n)
		points[n] = transform.rotateTranslate_l2p(points[n]);
}

Vector Transform::rotateTranslate_p2l(Vector const & point) const
{
	Vector const offset = point - m_position;
	return Vector(offset.dot(m_i), offset.dot(m_j), offset.dot(m_k));
}

Vector Transform::rotate_p2l(Vector const & direction) const
{
	return Vector(direction.dot(m_i), direction.dot(m_j), direction.dot(m_k));
}

Transform Transform::multiply(Transform const & rhs) const
{
	Transform result;
	multiply(rhs, result);
	return result;
}

void Transform::multiply(Transform const & rhs, Transform & result) const
{
	// Computed into a local first: result may be this or rhs.
	Transform product;
	// The rhs position and axes are carried from this frame into its parent, so the result maps
	// from rhs's local space straight to this parent.
	product.m_position = rotateTranslate_l2p(rhs.m_position);
	product.m_i = rotate_l2p(rhs.m_i);
	product.m_j = rotate_l2p(rhs.m_j);
	product.m_k = rotate_l2p(rhs.m_k);
	result = product;
}

void Transform::multiply(Transform const * const in, Transform * const out, int const count) const
{
	for (int n = 0; n < count; ++n)
		multiply(in[n], out[n]);
}

Transform Transform::multiplyInverse(Transform const & rhs) const
{
	Transform result;
	// The inverse of this applied to rhs: rhs is expressed in this local frame. The result is
	// fresh, so no aliasing arises.
	result.m_position = rotateTranslate_p2l(rhs.m_position);
	result.m_i = rotate_p2l(rhs.m_i);
	result.m_j = rotate_p2l(rhs.m_j);
	result.m_k = rotate_p2l(rhs.m_k);
	return result;
}

void Transform::move_l(Vector const & v)
{
	m_position += rotate_l2p(v);
}

void Transform::move_p(Vector const & v)
{
	m_position += v;
}

void Transform::yaw_l(float const angle)
{
	// Turns k towards i, which is a turn about j; pitch_l turns j towards k about i, and roll_l
	// turns i towards j about k.
	turnAxes(m_k, m_i, std::cos(angle), std::sin(angle));
}

void Transform::pitch_l(float const angle)
{
	turnAxes(m_j, m_k, std::cos(angle), std::sin(angle));
}

void Transform::roll_l(float const angle)
{
	turnAxes(m_i, m_j, std::cos(angle), std::sin(angle));
}

void Transform::rotate_l(Vector const & axis, float const angle)
{
	// The round trip through a quaternion rebuilds all three axes from it.
	setRotation(getRotation() * Quaternion::fromAxisAngle(axis, angle));
}

void Transform::setLookDirection(Vector const & direction)
{
	// Yaw comes first from a reset frame, then pitch about the already yawed i axis, both taken
	// from the direction's theta and phi.
	resetRotation();
	yaw_l(direction.theta());
	pitch_l(direction.phi());
}

Transform Transform::interpolate(Transform const & other, float const t) const
{
	Transform result;
	result.m_position = m_position + (other.m_position - m_position) * t;

	// The relative rotation R, column by column.
	Vector const c0 = rotate_p2l(other.m_i);
	Vector const c1 = rotate_p2l(other.m_j);
	Vector const c2 = rotate_p2l(other.m_k);
	float const trace = c0.x + c1.y + c2.z;

	Vector axis;
	float angle = 0.0f;
	// A noticeable antisymmetric part means the angle is neither 0 nor pi, so the axis comes from
	// it and cos angle = (trace − 1) / 2. A quarter turn has trace 1, giving acos(0) = pi/2, which
	// is then scaled by t.
	if (std::fabs(c2.y - c1.z) > 0.01f || std::fabs(c0.z - c2.x) > 0.01f || std::fabs(c1.x - c0.y) > 0.01f)
	{
		angle = std::acos(std::clamp((trace - 1.0f) * 0.5f, -1.0f, 1.0f)) * t;
		axis = Vector(c2.y - c1.z, c0.z - c2.x, c1.x - c0.y);
		static_cast<void>(axis.normalize());
	}
	else if (std::fabs(c0.y + c1.x) < 0.1f && std::fabs(c0.z + c2.x) < 0.1f && std::fabs(c1.z + c2.y) < 0.1f && std::fabs(trace - 3.0f) < 0.1f)
	{
		result.m_i = other.m_i;
		result.m_j = other.m_j;
		result.m_k = other.m_k;
		return result;
	}
	else
	{
		// A half turn: the axis comes from the symmetric part of R.
		float const xx = (c0.x + 1.0f) * 0.5f;
		float const yy = (c1.y + 1.0f) * 0.5f;
		float const zz = (c2.z + 1.0f) * 0.5f;
		float const xy = (c0.y + c1.x) * 0.25f;
		float const xz = (c0.z + c2.x) * 0.25f;
		float const yz = (c1.z + c2.y) * 0.25f;
		axis = Vector(0.7071f, 0.7071f, 0.7071f);
		if (xx > yy && xx > zz)
		{
			if (xx < 0.01f)
				axis.x = 0.0f;
			else
			{
				axis.x = std::sqrt(xx);
				axis.y = xy / axis.x;
				axis.z = xz / axis.x;
			}
		}
		else if (yy > zz)
		{
			if (yy < 0.01f)
				axis.y = 0.0f;
			else
			{
				axis.y = std::sqrt(yy);
				axis.x = xy / axis.y;
				axis.z = yz / axis.y;
			}
		}
		else
		{
			if (zz < 0.01f)
				axis.z = 0.0f;
			else
			{
				axis.z = std::sqrt(zz);
				axis.x = xz / axis.z;
				axis.y = yz / axis.z;
			}
		}
		angle = Math::cms_pi * t;
	}

	float const c = std::cos(angle);
	float const s = std::sin(angle);
	float const C = 1.0f - c;
	float const x = axis.x;
	float const y = axis.y;
	float const z = axis.z;
	// The rotation matrix for the axis and angle. At t 1 its rows reproduce c0, c1 and c2, so the
	// result's axes equal other's.
	Vector const row0(x * x * C + c, x * y * C - z * s, x * z * C + y * s);
	Vector const row1(x * y * C + z * s, y * y * C + c, y * z * C - x * s);
	Vector const row2(x * z * C - y * s, y * z * C + x * s, z * z * C + c);
	// The local-frame rows are carried to parent space so they become the result's axes.
	result.m_i = rotate_l2p(row0);
	result.m_j = rotate_l2p(row1);
	result.m_k = rotate_l2p(row2);
	return result;
}

bool Transform::isApproximately(Transform const & other, float const epsilon) const
{
	// Each component of the position and of every axis must lie within epsilon.
	return m_position.withinEpsilon(other.m_position, epsilon)
		&& m_i.withinEpsilon(other.m_i, epsilon)
		&& m_j.withinEpsilon(other.m_j, epsilon)
		&& m_k.withinEpsilon(other.m_k, epsilon);
}

bool Transform::isValid() const
{
	return m_position.isValid()
		&& isWithinWorld(m_position.x) && isWithinWorld(m_position.y) && isWithinWorld(m_position.z)
		&& isUnitAxis(m_i) && isUnitAxis(m_j) && isUnitAxis(m_k);
}
