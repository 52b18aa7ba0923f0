#include "shared/math/EngineCurves.h"

#include "shared/math/PiecewiseCurveFactory.h"
#include "shared/math/PiecewiseLinearCurve.h"

void EngineCurves::install()
{
	// Each curve factory is followed by its one kind, so the kind is unbound before the
	// factory goes.
	PiecewiseCurveFactory<float>::install("PiecewiseCurveFactory<float>");
	PiecewiseLinearCurve<float>::install();
	PiecewiseCurveFactory<FloatArgb>::install("PiecewiseCurveFactory<FloatArgb>");
	PiecewiseLinearCurve<FloatArgb>::install();
	PiecewiseCurveFactory<Vector>::install("PiecewiseCurveFactory<Vector>");
	PiecewiseLinearCurve<Vector>::install();
}
