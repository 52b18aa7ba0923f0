#ifndef INCLUDED_Transform_H
#define INCLUDED_Transform_H

#include "shared/math/Vector.h"

class Quaternion;

// A frame in its parent's space: a position and the axes i, j and k, the columns of a
// rotation matrix. A local point p maps to the parent as p.x·i + p.y·j + p.z·k + position.
// Nothing renormalises the axes except building them from a quaternion.
class Transform
{
public:
	static Transform const identity;

	constexpr Transform() : m_position(), m_i(1.0f, 0.0f, 0.0f), m_j(0.0f, 1.0f, 0.0f), m_k(0.0f, 0.0f, 1.0f) {}
	explicit constexpr Transform(Vector const & position) : m_position(position), m_i(1.0f, 0.0f, 0.0f), m_j(0.0f, 1.0f, 0.0f), m_k(0.0f, 0.0f, 1.0f) {}
	Transform(Vector const & position, Quaternion const & rotation);

	Vector const & getPosition() const { return m_position; }
	Vector const & getAxisI() const { return m_i; }
	Vector const & getAxisJ() const { return m_j; }
	Vector const & getAxisK() const { return m_k; }
	void setPosition(Vector const & position) { m_position = position; }
	void setAxes(Vector const & i, Vector const & j, Vector const & k) { m_i = i; m_j = j; m_k = k; }
	// Axes back to the identity; the position stays.
	void resetRotation();
	void setRotation(Quaternion const & rotation);
	Quaternion getRotation() const;

	Vector rotateTranslate_l2p(Vector const & point) const
	{
		return Vector(
			m_i.x * point.x + m_j.x * point.y + m_k.x * point.z + m_position.x,
			m_i.y * point.x + m_j.y * point.y + m_k.y * point.z + m_position.y,
			m_i.z * point.x + m_j.z * point.y + m_k.z * point.z + m_position.z);
	}
	// In place over an array of points.
	void rotateTranslate_l2p(Vector * points, int count) const;
	Vector rotateTranslate_p2l(Vector const & point) const;
	Vector rotate_l2p(Vector const & direction) const
	{
		return Vector(
			m_i.x * direction.x + m_j.x * direction.y + m_k.x * direction.z,
			m_i.y * direction.x + m_j.y * direction.y + m_k.y * direction.z,
			m_i.z * direction.x + m_j.z * direction.y + m_k.z * direction.z);
	}
	Vector rotate_p2l(Vector const & direction) const;

	// this · rhs: maps a point first by rhs, then by this.
	Transform multiply(Transform const & rhs) const;
	void multiply(Transform const & rhs, Transform & result) const;
	// out[n] = this · in[n].
	void multiply(Transform const * in, Transform * out, int count) const;
	// this⁻¹ · rhs: rhs expressed in this transform's local space.
	Transform multiplyInverse(Transform const & rhs) const;

	void move_l(Vector const & v);
	void move_p(Vector const & v);
	void yaw_l(float angle);
	void pitch_l(float angle);
	void roll_l(float angle);
	void rotate_l(Vector const & axis, float angle);
	// k along the direction, no roll; the position stays.
	void setLookDirection(Vector const & direction);

	// From this (t = 0) towards other (t = 1); t is not clamped.
	Transform interpolate(Transform const & other, float t) const;

	bool isApproximately(Transform const & other, float epsilon) const;
	// A finite position within 5000 of the origin on every axis and near-unit axes.
	bool isValid() const;

private:
	Vector m_position;
	Vector m_i;
	Vector m_j;
	Vector m_k;
};

#endif
