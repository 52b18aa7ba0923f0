/*
 * Scalar helpers: thin wrappers over <cmath>, angle conversion and wrapping, rounding, a
 * power-of-two test, Catmull-Rom weights, and conversion between float and 16-bit half floats done
 * on raw bits. Bits move between float and uint32 through memcpy, which copies the representation
 * without a pointer cast.
 */
#include "shared/math/Math.h"

#include <cmath>
#include <cstring>

namespace MathNamespace
{
	uint32 bitsOfFloat(float const value)
	{
		uint32 bits;
		memcpy(&bits, &value, sizeof(bits));
		return bits;
	}

	float floatOfBits(uint32 const bits)
	{
		float value;
		memcpy(&value, &bits, sizeof(value));
		return value;
	}

	// fmod keeps the sign of angle, so r lies in (-2pi, 2pi) and one shift of 2pi brings it into
	// (-pi, pi]; 4 gives 4 - 2pi, about -2.283, and -pi itself, not above -pi, becomes pi.
	float wrapIntoHalfTurns(float const angle)
	{
		float const r = std::fmod(angle, Math::cms_twoPi);
		if (r > Math::cms_pi)
			return r - Math::cms_twoPi;
		if (r > -Math::cms_pi)
			return r;
		return r + Math::cms_twoPi;
	}
}

using namespace MathNamespace;

float Math::tan(float const x)
{
	return std::tan(x);
}

float Math::cotangent(float const x)
{
	// At x of zero, std::tan gives zero and the float division gives infinity.
	return 1.0f / std::tan(x);
}

float Math::atan(float const x)
{
	return std::atan(x);
}

float Math::atan2(float const y, float const x)
{
	return std::atan2(y, x);
}

float Math::acos(float const x)
{
	return std::acos(x);
}

float Math::radiansToDegrees(float const radians)
{
	// The factor is 180 / pi; degreesToRadians multiplies by pi / 180.
	return radians * 57.295776f;
}

float Math::degreesToRadians(float const degrees)
{
	return degrees * 0.017453292f;
}

float Math::wrapAngle(float const angle)
{
	return wrapIntoHalfTurns(angle);
}

float Math::wrapAngleDifference(float const a, float const b)
{
	return wrapIntoHalfTurns(a - b);
}

float Math::round(float const x)
{
	// Halves round upward: 2.5 gives 3 and -2.5 gives -2.
	return std::floor(x + 0.5f);
}

float Math::floor(float const x)
{
	return std::floor(x);
}

float Math::ceil(float const x)
{
	return std::ceil(x);
}

bool Math::isPowerOfTwo(int const value)
{
	// value - 1 clears the lowest set bit, so only a single set bit leaves zero: 8 & 7 is 0 while
	// 6 & 5 is 4; the test value > 0 runs first, excluding zero and negatives.
	return value > 0 && (value & (value - 1)) == 0;
}

void Math::getCatmullRomWeights(float const t, float (&weights)[4])
{
	float const t2 = t * t;
	float const t3 = t2 * t;
	// The four weights sum to one for every t; t = 0 gives (0, 1, 0, 0) and t = 1 gives (0, 0, 1,
	// 0), so the curve passes through p1 and p2.
	weights[0] = -0.5f * t3 + t2 - 0.5f * t;
	weights[1] = 1.5f * t3 - 2.5f * t2 + 1.0f;
	weights[2] = -1.5f * t3 + 2.0f * t2 + 0.5f * t;
	weights[3] = 0.5f * t3 - 0.5f * t2;
}

uint16 Math::floatToHalf(float const value)
{
	uint32 const bits = bitsOfFloat(value);
	uint32 const sign = (bits >> 16) & 0x8000u;
	int const floatExponent = static_cast<int>((bits >> 23) & 0xffu);
	uint32 const mantissa = bits & 0x7fffffu;

	if (floatExponent == 0xff)
	{
		if (mantissa == 0)
			return static_cast<uint16>(sign | 0x7c00u);
		// A NaN stays a NaN even when its payload lies below the half's ten bits.
		uint32 halfMantissa = mantissa >> 13;
		if (halfMantissa == 0)
			halfMantissa = 1;
		return static_cast<uint16>(sign | 0x7c00u | halfMantissa);
	}

	// 112 is the difference of the exponent biases, 127 for float and 15 for half; 1.0f has
	// exponent 127, so e = 15 and the result is 0x3c00. An e of 31 or more lies beyond the largest
	// half and becomes infinity.
	int const e = floatExponent - 112;
	if (e >= 31)
		return static_cast<uint16>(sign | 0x7c00u);
	if (e >= 1)
		return static_cast<uint16>(sign | (static_cast<uint32>(e) << 10) | (mantissa >> 13));
	// An e from -10 to 0 gives a subnormal half: the hidden bit is restored and the mantissa
	// shifted right by 1 - e extra places, dropping low bits.
	if (e >= -10)
		return static_cast<uint16>(sign | (((mantissa | 0x800000u) >> (1 - e)) >> 13));
	// Float zeros and subnormals also end here, since their exponent field of zero gives e = -112.
	return 0;
}

float Math::halfToFloat(uint16 const half)
{
	uint32 const sign = (static_cast<uint32>(half) & 0x8000u) << 16;
	uint32 const exponent = (half >> 10) & 0x1fu;
	uint32 mantissa = half & 0x3ffu;

	// Exponent 31 keeps the mantissa, so infinity stays infinity and a NaN stays a NaN.
	if (exponent == 31)
		return floatOfBits(sign | 0x7f800000u | (mantissa << 13));
	if (exponent != 0)
		return floatOfBits(sign | ((exponent + 112) << 23) | (mantissa << 13));
	if (mantissa == 0)
		return floatOfBits(sign);

	// Subnormal: shift until the hidden bit appears, lowering the exponent once per shift.
	uint32 floatExponent = 113;
	// Example: half 0x0001 needs ten shifts and ends at exponent 103, giving 2^-24, the smallest
	// subnormal half.
	while ((mantissa & 0x400u) == 0)
	{
		mantissa <<= 1;
		--floatExponent;
	}
	return floatOfBits(sign | (floatExponent << 23) | ((mantissa & 0x3ffu) << 13));
}
