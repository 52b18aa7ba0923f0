#ifndef INCLUDED_PiecewiseLinearCurve_H
#define INCLUDED_PiecewiseLinearCurve_H

#include "shared/math/FloatArgb.h"
#include "shared/math/PiecewiseCurve.h"
#include "shared/math/Vector.h"

class DataFileReadInterface;

// The concrete curve: straight lines (or Catmull-Rom splines when smooth) between its
// points, holding the end values outside its span, or repeating it when wrapping.
// Instantiated for float, FloatArgb and Vector; forms "PLCF", "PLFA" and "PLCV".
template <typename T>
class PiecewiseLinearCurve : public PiecewiseCurve<T>
{
public:
	// Binds the kind's tag on its curve factory; the exit chain unbinds it.
	static void install();
	// The bound creator: a curve read from the reader's current form.
	static std::shared_ptr<Curve<T>> create(DataFileReadInterface & reader);

	PiecewiseLinearCurve();

	// After the points of equal or earlier time, so file order is kept among equal times.
	void addPoint(float time, T const & value);

	bool isSmooth() const { return m_smooth; }
	void setSmooth(bool smooth) { m_smooth = smooth; }
	bool isWrapping() const { return m_wrap; }
	void setWrapping(bool wrap) { m_wrap = wrap; }
	// Kept with the curve for the editors; evaluation does not use them.
	float getRangeValue(int index) const;
	void setRangeValue(int index, float value);

	T getValue(float time) const override;
	std::unique_ptr<Curve<T>> clone() const override;
	void write(DataFileWriteInterface & writer) const override;

	// Reads the form; an unknown version is fatal.
	void load(DataFileReadInterface & reader);

private:
	// The last point at or before the time, searched from the end; -1 for none.
	int findSegment(float time) const;
	T interpolate(int segment, float time) const;

	bool m_smooth;
	bool m_wrap;
	float m_rangeValues[4];
};

extern template class PiecewiseLinearCurve<float>;
extern template class PiecewiseLinearCurve<FloatArgb>;
extern template class PiecewiseLinearCurve<Vector>;

#endif
