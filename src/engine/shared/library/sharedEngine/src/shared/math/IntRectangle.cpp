/*
 * Computes a rectangle's width and height as the saturated distance between its edges, so corner
 * order does not matter, and tests a point with the right and bottom edges excluded but another
 * rectangle with all edges included.
 */
#include "shared/math/IntRectangle.h"

#include <cstdint>

namespace IntRectangleNamespace
{
	// Worked in 64 bits: the difference of two far-apart int32 values does not fit in one.
	int32 rectangleSpan(int32 const a, int32 const b)
	{
		int64 const difference = static_cast<int64>(a) - static_cast<int64>(b);
		int64 const magnitude = difference < 0 ? -difference : difference;
		// Example: x0 = INT32_MIN and x1 = INT32_MAX differ by 4294967295, which saturates to
		// INT32_MAX.
		return magnitude > INT32_MAX ? INT32_MAX : static_cast<int32>(magnitude);
	}
}

using namespace IntRectangleNamespace;

int32 IntRectangle::getWidth() const
{
	return rectangleSpan(m_x0, m_x1);
}

int32 IntRectangle::getHeight() const
{
	return rectangleSpan(m_y0, m_y1);
}

bool IntRectangle::contains(int32 const x, int32 const y) const
{
	// A rectangle whose x0 is not below x1, or whose y0 is not below y1, contains no point.
	return m_x0 <= x && x < m_x1 && m_y0 <= y && y < m_y1;
}

void IntRectangle::translate(int32 const dx, int32 const dy)
{
	m_x0 += dx;
	m_x1 += dx;
	m_y0 += dy;
	m_y1 += dy;
}

bool IntRectangle::intersects(IntRectangle const & other) const
{
	return other.m_x1 >= m_x0 && m_x1 >= other.m_x0 && other.m_y1 >= m_y0 && m_y1 >= other.m_y0;
}
