#ifndef INCLUDED_Vector2d_H
#define INCLUDED_Vector2d_H

class Vector;

// Two floats: a point or direction on the ground plane (x, z) or on the screen.
class Vector2d
{
public:
	static Vector2d const zero;

	constexpr Vector2d() : x(0.0f), y(0.0f) {}
	constexpr Vector2d(float const newX, float const newY) : x(newX), y(newY) {}

	static Vector2d fromXZ(Vector const & v);

	void set(float const newX, float const newY) { x = newX; y = newY; }

	Vector2d operator+(Vector2d const & rhs) const { return Vector2d(x + rhs.x, y + rhs.y); }
	Vector2d operator-(Vector2d const & rhs) const { return Vector2d(x - rhs.x, y - rhs.y); }
	Vector2d operator*(float const s) const { return Vector2d(x * s, y * s); }
	// Component-wise product.
	Vector2d operator*(Vector2d const & rhs) const { return Vector2d(x * rhs.x, y * rhs.y); }
	Vector2d & operator+=(Vector2d const & rhs) { x += rhs.x; y += rhs.y; return *this; }
	Vector2d & operator*=(float const s) { x *= s; y *= s; return *this; }

	bool operator==(Vector2d const & rhs) const { return x == rhs.x && y == rhs.y; }
	bool operator!=(Vector2d const & rhs) const { return !(*this == rhs); }

	float dot(Vector2d const & rhs) const { return x * rhs.x + y * rhs.y; }
	// The 2-D cross product x1·y2 - y1·x2.
	float cross(Vector2d const & rhs) const { return x * rhs.y - y * rhs.x; }

	float magnitude() const;
	float magnitudeSquared() const { return x * x + y * y; }
	float distanceSquared(Vector2d const & other) const { return (*this - other).magnitudeSquared(); }
	float magnitudeBetween(Vector2d const & other) const;
	bool withinEpsilon(Vector2d const & other, float epsilon) const;
	// False, and the vector unchanged, when its length is below 0.001 or not a number.
	bool normalize();

	float x;
	float y;
};

#endif
