#ifndef INCLUDED_LineSegment2d_H
#define INCLUDED_LineSegment2d_H

#include "shared/math/Vector2d.h"

class LineSegment2d
{
public:
	LineSegment2d(float x0, float y0, float x1, float y1);
	LineSegment2d(Vector2d const & start, Vector2d const & end);

	Vector2d const & getStart() const { return m_start; }
	Vector2d const & getEnd() const { return m_end; }

	// Accepts near misses of a thousandth of either segment's length; parallel segments,
	// collinear ones included, never intersect.
	bool intersects(LineSegment2d const & other, Vector2d & point) const;

private:
	Vector2d m_start;
	Vector2d m_end;
};

#endif
