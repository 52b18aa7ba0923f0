#ifndef INCLUDED_Bounds2d_H
#define INCLUDED_Bounds2d_H

#include "shared/math/Vector2d.h"

#include <algorithm>
#include <cmath>

// A 2-D rectangle with x0 ≤ x1 and y0 ≤ y1; its edges belong to it.
class Bounds2d
{
public:
	// A segment made ready to be tested against many rectangles: its x range and its line's
	// slope and offset are worked out once.
	class Segment
	{
	public:
		Segment(Vector2d const & a, Vector2d const & b);

	private:
		friend class Bounds2d;

		Vector2d m_a;
		Vector2d m_b;
		float m_minimumX;
		float m_maximumX;
		// Steep segments (x changing by 1e-5 or less) take the ends' y instead of the line's.
		bool m_sloped;
		float m_slope;
		float m_offset;
	};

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
	bool intersectsSegment(Segment const & segment) const;
	// Against the rectangle grown by 1.5·width on every side.
	bool intersectsSegment(Vector2d const & a, Vector2d const & b, float width) const;
	bool intersectsSegment(Segment const & segment, float width) const;

	bool operator!=(Bounds2d const & rhs) const { return m_x0 != rhs.m_x0 || m_y0 != rhs.m_y0 || m_x1 != rhs.m_x1 || m_y1 != rhs.m_y1; }

private:
	float m_x0;
	float m_y0;
	float m_x1;
	float m_y1;
};

// ======================================================================

// Inline: the spatial trees ask it of every node they visit.
inline Bounds2d::Segment::Segment(Vector2d const & a, Vector2d const & b) :
	m_a(a),
	m_b(b),
	m_minimumX(std::min(a.x, b.x)),
	m_maximumX(std::max(a.x, b.x)),
	m_sloped(std::fabs(b.x - a.x) > 1e-5f),
	m_slope(m_sloped ? (b.y - a.y) / (b.x - a.x) : 0.0f),
	m_offset(m_sloped ? a.y - m_slope * a.x : 0.0f)
{
}

inline bool Bounds2d::intersectsSegment(Segment const & segment) const
{
	float const lo = std::max(segment.m_minimumX, m_x0);
	float const hi = std::min(segment.m_maximumX, m_x1);
	if (lo > hi)
		return false;

	float yAtLo = segment.m_a.y;
	float yAtHi = segment.m_b.y;
	if (segment.m_sloped)
	{
		yAtLo = segment.m_slope * lo + segment.m_offset;
		yAtHi = segment.m_slope * hi + segment.m_offset;
	}
	return std::min(yAtLo, yAtHi) <= m_y1 && std::max(yAtLo, yAtHi) >= m_y0;
}

inline bool Bounds2d::intersectsSegment(Segment const & segment, float const width) const
{
	float const margin = 1.5f * width;
	return Bounds2d(m_x0 - margin, m_y0 - margin, m_x1 + margin, m_y1 + margin).intersectsSegment(segment);
}

inline bool Bounds2d::intersectsSegment(Vector2d const & a, Vector2d const & b) const
{
	return intersectsSegment(Segment(a, b));
}

inline bool Bounds2d::intersectsSegment(Vector2d const & a, Vector2d const & b, float const width) const
{
	return intersectsSegment(Segment(a, b), width);
}

#endif
