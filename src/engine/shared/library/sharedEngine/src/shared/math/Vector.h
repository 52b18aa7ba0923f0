#ifndef INCLUDED_Vector_H
#define INCLUDED_Vector_H

class Vector2d;

// Three floats: a point or a direction. Frames are right-handed with i = x (right),
// j = y (up) and k = z (forward); the ground plane is x-z.
class Vector
{
public:
	static Vector const zero;
	static Vector const unitX;
	static Vector const unitY;
	static Vector const unitZ;
	static Vector const xyz111;

	constexpr Vector() : x(0.0f), y(0.0f), z(0.0f) {}
	constexpr Vector(float const newX, float const newY, float const newZ) : x(newX), y(newY), z(newZ) {}

	static Vector fromXZ(Vector2d const & v);

	void set(float const newX, float const newY, float const newZ) { x = newX; y = newY; z = newZ; }

	Vector operator+(Vector const & rhs) const { return Vector(x + rhs.x, y + rhs.y, z + rhs.z); }
	Vector operator-(Vector const & rhs) const { return Vector(x - rhs.x, y - rhs.y, z - rhs.z); }
	Vector operator-() const { return Vector(-x, -y, -z); }
	Vector operator*(float const s) const { return Vector(x * s, y * s, z * s); }
	Vector operator/(float const s) const { float const r = 1.0f / s; return Vector(x * r, y * r, z * r); }
	Vector & operator+=(Vector const & rhs) { x += rhs.x; y += rhs.y; z += rhs.z; return *this; }
	Vector & operator-=(Vector const & rhs) { x -= rhs.x; y -= rhs.y; z -= rhs.z; return *this; }
	Vector & operator*=(float const s) { x *= s; y *= s; z *= s; return *this; }
	Vector & operator/=(float const s) { float const r = 1.0f / s; x *= r; y *= r; z *= r; return *this; }

	bool operator==(Vector const & rhs) const { return x == rhs.x && y == rhs.y && z == rhs.z; }
	bool operator!=(Vector const & rhs) const { return !(*this == rhs); }

	float dot(Vector const & rhs) const { return x * rhs.x + y * rhs.y + z * rhs.z; }
	Vector cross(Vector const & rhs) const { return Vector(y * rhs.z - z * rhs.y, z * rhs.x - x * rhs.z, x * rhs.y - y * rhs.x); }

	float magnitude() const;
	float magnitudeSquared() const { return x * x + y * y + z * z; }
	float magnitudeBetween(Vector const & other) const;
	float magnitudeBetweenSquared(Vector const & other) const { return (*this - other).magnitudeSquared(); }
	float magnitudeXZ() const;

	// False, and the vector unchanged, when its length is below 0.001 or not a number.
	bool normalize();
	bool withinEpsilon(Vector const & other, float epsilon) const;
	bool isValid() const;

	// Heading from +k towards +i, and pitch (upwards is negative).
	float theta() const;
	float phi() const;

	Vector reflect(Vector const & normal) const;
	Vector findPerpendicular() const;
	bool makeOrthonormalBasis(Vector & a, Vector & b) const;

	// For a point in the plane of the triangle; points on an edge are inside.
	bool inTriangle(Vector const & a, Vector const & b, Vector const & c) const;

	float x;
	float y;
	float z;
};

inline Vector operator*(float const s, Vector const & v)
{
	return v * s;
}

#endif
