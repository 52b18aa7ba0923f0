#ifndef INCLUDED_Bounds2d_H
#define INCLUDED_Bounds2d_H

#include "shared/math/Vector2d.h"

// A 2-D rectangle with x0 ≤ x1 and y0 ≤ y1; its edges belong to it.
class Bounds2d
{
public:
	constexpr Bounds2d(float const x0, float const y0, float const x1, float const y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}

	float getX0() const { return m_x0; }
	float getY0() const { return m_y0; }
	float getX1() const { return m_x1; }
	float getY1() const { return m_y1; }
	Vector2d getMin() const { return Vector2d(m_x0, m_y0); }
	Vector2d getMax() const { return Vector2d(m_x1, m_y1); }
	Vector2d getCentre() const;
	float getWidth() const;
	float getHeight() const;

	void grow(Vector2d const & point);
	bool intersects(Bounds2d const & other) const;
	bool intersectsSegment(Vector2d const & a, Vector2d const & b) const;
	// Against the rectangle grown by 1.5·width on every side.
	bool intersectsSegment(Vector2d const & a, Vector2d const & b, float width) const;

	bool operator!=(Bounds2d const & rhs) const { return m_x0 != rhs.m_x0 || m_y0 != rhs.m_y0 || m_x1 != rhs.m_x1 || m_y1 != rhs.m_y1; }

private:
	float m_x0;
	float m_y0;
	float m_x1;
	float m_y1;
};

#endif
