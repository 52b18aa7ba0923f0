#ifndef INCLUDED_AxisAlignedBox_H
#define INCLUDED_AxisAlignedBox_H

#include "shared/math/Vector.h"

#include <cfloat>

// A box from min to max on every axis. The default box is empty (min above max) so that
// growing it by a first point gives that point.
class AxisAlignedBox
{
public:
	static AxisAlignedBox const unitBox;

	constexpr AxisAlignedBox() : m_min(FLT_MAX, FLT_MAX, FLT_MAX), m_max(-FLT_MAX, -FLT_MAX, -FLT_MAX) {}
	constexpr AxisAlignedBox(Vector const & min, Vector const & max) : m_min(min), m_max(max) {}

	Vector const & getMin() const { return m_min; }
	Vector const & getMax() const { return m_max; }
	void setMin(Vector const & min) { m_min = min; }
	void setMax(Vector const & max) { m_max = max; }

	void grow(Vector const & point);
	void grow(AxisAlignedBox const & other);
	bool isEmpty() const;
	Vector getCentre() const;
	// Half the diagonal.
	float getRadius() const;
	// Bounds included.
	bool contains(Vector const & point) const;

	int getNumberOfCorners() const { return 8; }
	// The four corners at min.y, then the four at max.y, in the same order around the box.
	Vector getCorner(int index) const;

	// A start inside the box (bounds included) always intersects. The forms with outputs
	// report where the line enters the box, behind the start when the start is inside,
	// and the outward normal of that face.
	bool intersectsSegment(Vector const & start, Vector const & end) const;
	bool intersectsSegment(Vector const & start, Vector const & end, Vector & point) const;
	bool intersectsSegment(Vector const & start, Vector const & end, Vector & point, Vector & normal) const;

private:
	Vector m_min;
	Vector m_max;
};

#endif
