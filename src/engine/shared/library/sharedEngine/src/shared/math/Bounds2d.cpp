/*
 * Out-of-line measures and tests of Bounds2d; width and height use the absolute difference, so
 * they hold even with swapped corners, and rectangles that only share an edge intersect.
 */
#include "shared/math/Bounds2d.h"

#include <algorithm>
#include <cmath>

Vector2d Bounds2d::getCentre() const
{
	return Vector2d((m_x0 + m_x1) * 0.5f, (m_y0 + m_y1) * 0.5f);
}

float Bounds2d::getWidth() const
{
	return std::fabs(m_x0 - m_x1);
}

float Bounds2d::getHeight() const
{
	return std::fabs(m_y0 - m_y1);
}

void Bounds2d::grow(Vector2d const & point)
{
	m_x0 = std::min(m_x0, point.x);
	m_y0 = std::min(m_y0, point.y);
	m_x1 = std::max(m_x1, point.x);
	m_y1 = std::max(m_y1, point.y);
}

bool Bounds2d::intersects(Bounds2d const & other) const
{
	return m_x0 <= other.m_x1 && m_x1 >= other.m_x0 && m_y0 <= other.m_y1 && m_y1 >= other.m_y0;
}
