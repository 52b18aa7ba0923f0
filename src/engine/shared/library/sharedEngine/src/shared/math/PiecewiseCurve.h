#ifndef INCLUDED_PiecewiseCurve_H
#define INCLUDED_PiecewiseCurve_H

#include "shared/math/Curve.h"

#include <vector>

// A curve through a list of (time, value) points kept in non-decreasing time order.
template <typename T>
class PiecewiseCurve : public Curve<T>
{
public:
	struct Point
	{
		float time;
		T value;
	};

	typedef std::vector<Point> PointList;

	PointList const & getPoints() const { return m_points; }
	int getNumberOfPoints() const { return static_cast<int>(m_points.size()); }

protected:
	PiecewiseCurve() = default;

	PointList m_points;
};

#endif
