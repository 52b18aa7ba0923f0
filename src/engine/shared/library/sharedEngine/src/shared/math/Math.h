#ifndef INCLUDED_Math_H
#define INCLUDED_Math_H

#include "shared/core/Types.h"

// Scalar helpers of the engine; angles are radians.
class Math
{
public:
	static constexpr float cms_pi = 3.1415927f;
	static constexpr float cms_twoPi = 6.2831855f;
	static constexpr float cms_halfPi = 1.5707964f;

	// Thin wrappers of the C library, no clamping.
	static float tan(float x);
	static float cotangent(float x);
	static float atan(float x);
	static float atan2(float y, float x);
	static float acos(float x);

	static float radiansToDegrees(float radians);
	static float degreesToRadians(float degrees);

	// Into (-pi, pi].
	static float wrapAngle(float angle);
	static float wrapAngleDifference(float a, float b);

	static float round(float x);
	static float floor(float x);
	static float ceil(float x);
	static bool isPowerOfTwo(int value);

	// The weights of a Catmull-Rom spline's four control points at t (0 to 1 between the
	// middle two): the point is w[0] * p0 + w[1] * p1 + w[2] * p2 + w[3] * p3.
	static void getCatmullRomWeights(float t, float (&weights)[4]);

	// IEEE 754 binary16. The narrowing truncates (it never rounds) and drops the sign of
	// values too small even for a subnormal half; the widening is exact.
	static uint16 floatToHalf(float value);
	static float halfToFloat(uint16 half);
};

#endif
