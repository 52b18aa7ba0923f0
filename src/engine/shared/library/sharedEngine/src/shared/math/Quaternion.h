#ifndef INCLUDED_Quaternion_H
#define INCLUDED_Quaternion_H

#include "shared/math/Vector.h"

// A rotation, vector part first and scalar part w last; expected to be of unit length.
class Quaternion
{
public:
	static Quaternion const identity;

	constexpr Quaternion() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
	constexpr Quaternion(float const newX, float const newY, float const newZ, float const newW) : x(newX), y(newY), z(newZ), w(newW) {}
	// The rotation whose matrix has the columns i, j and k.
	Quaternion(Vector const & i, Vector const & j, Vector const & k);

	// Named rather than overloaded: (vector, w) and (axis, angle) take the same arguments.
	static Quaternion fromVectorAndScalar(Vector const & vector, float scalar);
	// The axis is not normalised.
	static Quaternion fromAxisAngle(Vector const & axis, float angle);
	// Turns direction from towards direction to, by at most maxAngle.
	static Quaternion getRotationBetween(Vector const & from, Vector const & to, float maxAngle);

	void set(Vector const & i, Vector const & j, Vector const & k);
	void getAxes(Vector & i, Vector & j, Vector & k) const;
	Vector getAxisI() const;
	Vector getAxisJ() const;
	Vector getAxisK() const;

	// Hamilton product, this on the left.
	Quaternion operator*(Quaternion const & rhs) const;
	bool operator==(Quaternion const & rhs) const { return x == rhs.x && y == rhs.y && z == rhs.z && w == rhs.w; }
	bool operator!=(Quaternion const & rhs) const { return !(*this == rhs); }

	Vector rotateVector(Vector const & v) const;
	// Rotation about an axis of the rotated (local) frame.
	void rotate(Vector const & axis, float angle);
	void yaw(float angle);
	void pitch(float angle);
	void roll(float angle);

	float x;
	float y;
	float z;
	float w;
};

#endif
