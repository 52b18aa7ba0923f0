/*
 * Four floats behind getters and setters, with exact equality and a clear to zero; there is no
 * arithmetic.
 */
#ifndef INCLUDED_Vector4_H
#define INCLUDED_Vector4_H

// Four plain floats.
class Vector4
{
public:
	constexpr Vector4() : m_x(0.0f), m_y(0.0f), m_z(0.0f), m_w(0.0f) {}
	constexpr Vector4(float const x, float const y, float const z, float const w) : m_x(x), m_y(y), m_z(z), m_w(w) {}

	void clear() { m_x = m_y = m_z = m_w = 0.0f; }

	float getX() const { return m_x; }
	float getY() const { return m_y; }
	float getZ() const { return m_z; }
	float getW() const { return m_w; }
	void setX(float const x) { m_x = x; }
	void setY(float const y) { m_y = y; }
	void setZ(float const z) { m_z = z; }
	void setW(float const w) { m_w = w; }

	// Exact float comparison: 0.0f equals -0.0f, and a NaN component makes a vector unequal even
	// to itself.
	bool operator==(Vector4 const & rhs) const { return m_x == rhs.m_x && m_y == rhs.m_y && m_z == rhs.m_z && m_w == rhs.m_w; }
	bool operator!=(Vector4 const & rhs) const { return !(*this == rhs); }

private:
	float m_x;
	float m_y;
	float m_z;
	float m_w;
};

#endif
