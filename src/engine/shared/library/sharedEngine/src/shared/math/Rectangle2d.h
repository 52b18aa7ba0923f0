/*
 * Holds a rectangle as two corners, x0, y0 and x1, y1, with plain accessors and exact equality.
 * Nothing orders the corners, so x1 may lie below x0.
 */
#ifndef INCLUDED_Rectangle2d_H
#define INCLUDED_Rectangle2d_H

#include "shared/math/Vector2d.h"

// Four floats x0, y0, x1, y1, such as a texture rectangle.
class Rectangle2d
{
public:
	constexpr Rectangle2d() : m_x0(0.0f), m_y0(0.0f), m_x1(0.0f), m_y1(0.0f) {}
	constexpr Rectangle2d(float const x0, float const y0, float const x1, float const y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}
	// min goes to x0 and y0 and max to x1 and y1, without checking their order.
	constexpr Rectangle2d(Vector2d const & min, Vector2d const & max) : m_x0(min.x), m_y0(min.y), m_x1(max.x), m_y1(max.y) {}

	float getX0() const { return m_x0; }
	float getY0() const { return m_y0; }
	float getX1() const { return m_x1; }
	float getY1() const { return m_y1; }
	void setX0(float const x0) { m_x0 = x0; }
	void setY0(float const y0) { m_y0 = y0; }
	void setX1(float const x1) { m_x1 = x1; }
	void setY1(float const y1) { m_y1 = y1; }

	// Exact float comparison: -0 equals 0, and a NaN member makes rectangles unequal.
	bool operator==(Rectangle2d const & rhs) const { return m_x0 == rhs.m_x0 && m_y0 == rhs.m_y0 && m_x1 == rhs.m_x1 && m_y1 == rhs.m_y1; }
	bool operator!=(Rectangle2d const & rhs) const { return !(*this == rhs); }

private:
	float m_x0;
	float m_y0;
	float m_x1;
	float m_y1;
};

#endif
