/*
 * A pixel rectangle held as two corners (x0, y0) and (x1, y1), stored exactly as given and never
 * reordered. Width and height are the distances between them. contains expects x0 < x1 and y0 < y1
 * and finds no point otherwise.
 */
#ifndef INCLUDED_IntRectangle_H
#define INCLUDED_IntRectangle_H

#include "shared/core/Types.h"

// Screen and user-interface pixels; the right and bottom edges lie outside for contains.
class IntRectangle
{
public:
	// The default rectangle sits at the origin and contains no point, yet intersects counts it as
	// meeting any rectangle that covers or borders the origin.
	constexpr IntRectangle() : m_x0(0), m_y0(0), m_x1(0), m_y1(0) {}
	constexpr IntRectangle(int32 const x0, int32 const y0, int32 const x1, int32 const y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}

	int32 getX0() const { return m_x0; }
	int32 getY0() const { return m_y0; }
	int32 getX1() const { return m_x1; }
	int32 getY1() const { return m_y1; }
	void setX0(int32 const x0) { m_x0 = x0; }
	void setY0(int32 const y0) { m_y0 = y0; }
	void setX1(int32 const x1) { m_x1 = x1; }
	void setY1(int32 const y1) { m_y1 = y1; }
	int32 getWidth() const;
	int32 getHeight() const;

	bool contains(int32 x, int32 y) const;
	void translate(int32 dx, int32 dy);
	// Rectangles that only share an edge intersect.
	bool intersects(IntRectangle const & other) const;

	bool operator==(IntRectangle const & rhs) const { return m_x0 == rhs.m_x0 && m_y0 == rhs.m_y0 && m_x1 == rhs.m_x1 && m_y1 == rhs.m_y1; }
	bool operator!=(IntRectangle const & rhs) const { return !(*this == rhs); }

private:
	int32 m_x0;
	int32 m_y0;
	int32 m_x1;
	int32 m_y1;
};

#endif
