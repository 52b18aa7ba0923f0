/*
 * Checks Math::floatToHalf and Math::halfToFloat, which convert between 32-bit floats and binary16
 * halves. fromBits and toBits move raw bit patterns with memcpy, so tests can build and compare
 * exact NaN payloads and signed zeros. referenceValue decodes any half straight from its layout.
 * One test lists the narrowing edge cases, one walks all 65536 halves there and back, and one
 * samples random values to confirm that narrowing picks the largest half not above the value in
 * magnitude.
 */
#include "shared/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace HalfFloatTestNamespace
{
	float fromBits(uint32 const bits)
	{
		float value;
		// memcpy reinterprets the bits without breaking the aliasing rules, as a pointer cast
		// would.
		memcpy(&value, &bits, sizeof(value));
		return value;
	}

	uint32 toBits(float const value)
	{
		uint32 bits;
		memcpy(&bits, &value, sizeof(bits));
		return bits;
	}

	// Written from the binary16 layout alone, independently of the code under test.
	double referenceValue(uint16 const half)
	{
		double const sign = (half & 0x8000) ? -1.0 : 1.0;
		// A half has five exponent bits above ten mantissa bits.
		int const exponent = (half >> 10) & 0x1f;
		int const mantissa = half & 0x3ff;
		if (exponent == 31)
			return mantissa == 0 ? sign * std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
		if (exponent == 0)
			return sign * std::ldexp(static_cast<double>(mantissa), -24);
		// Normals are (1024 + mantissa)·2^(exponent − 25). For example, 0x3c00 has exponent 15 and
		// mantissa 0, which gives 1024·2^−10 = 1.
		return sign * std::ldexp(static_cast<double>(1024 + mantissa), exponent - 25);
	}
}

using namespace HalfFloatTestNamespace;

TEST(HalfFloat, narrowingTruncatesSaturatesAndKeepsNans)
{
	struct Case
	{
		float value;
		uint16 expected;
		char const * why;
	};
	// Narrowing truncates the mantissa. 1 + 3/4096 is only 0.75 of a step above one, so it stays
	// at 0x3c00. Likewise 65520 stays at 0x7bff instead of rising to infinity. A negative value
	// keeps its sign down to −2^−25 (0x8000), but from −2^−26 it gives plain 0x0000.
	Case const cases[] = {
		{1.0f, 0x3c00, "one"},
		{-2.0f, 0xc000, "minus two"},
		{1.0f + 3.0f / 4096.0f, 0x3c00, "truncated where rounding would give 0x3c01"},
		{1.0f + 1.0f / 1024.0f, 0x3c01, "one step above one"},
		{65504.0f, 0x7bff, "largest finite half"},
		{65520.0f, 0x7bff, "truncated, not rounded to infinity"},
		{65535.99f, 0x7bff, "still below the half infinity's exponent"},
		{65536.0f, 0x7c00, "exponent too large becomes infinity"},
		{-65536.0f, 0xfc00, "with its sign"},
		{1e9f, 0x7c00, "far too large"},
		{std::numeric_limits<float>::infinity(), 0x7c00, "infinity"},
		{-std::numeric_limits<float>::infinity(), 0xfc00, "minus infinity"},
		{fromBits(0x7fc00000u), 0x7e00, "quiet NaN keeps its top mantissa bits"},
		{fromBits(0x7f800001u), 0x7c01, "NaN whose payload would vanish stays a NaN"},
		{fromBits(0xff800001u), 0xfc01, "negative NaN"},
		{std::ldexp(1.0f, -14), 0x0400, "smallest normal half"},
		{std::ldexp(1.0f, -14) - std::ldexp(1.0f, -24), 0x03ff, "largest subnormal half"},
		{std::ldexp(1.0f, -24), 0x0001, "smallest subnormal half"},
		{std::ldexp(1.5f, -24), 0x0001, "subnormal truncated"},
		{std::ldexp(3.0f, -16), 0x0300, "subnormal 0.75 of the smallest normal"},
		{-std::ldexp(1.0f, -24), 0x8001, "negative subnormal"},
		{std::ldexp(1.0f, -25), 0x0000, "below the smallest subnormal"},
		{-std::ldexp(1.0f, -25), 0x8000, "still in the subnormal range: the sign stays"},
		{-std::ldexp(1.0f, -26), 0x0000, "further below: the sign is dropped"},
		{-1e-8f, 0x0000, "tiny negative"},
		{1e-40f, 0x0000, "float subnormal"},
		{0.0f, 0x0000, "zero"},
		{-0.0f, 0x0000, "negative zero loses its sign"},
	};
	for (Case const & c : cases)
		EXPECT_EQ(Math::floatToHalf(c.value), c.expected) << c.why << " (0x" << std::hex << toBits(c.value) << ")";
}

TEST(HalfFloat, wideningIsExactForEveryHalf)
{
	// A uint32 counter can pass 0xffff and end the loop, where a uint16 would wrap to zero.
	for (uint32 bits = 0; bits <= 0xffff; ++bits)
	{
		uint16 const half = static_cast<uint16>(bits);
		float const value = Math::halfToFloat(half);
		double const reference = referenceValue(half);
		if (std::isnan(reference))
		{
			EXPECT_TRUE(std::isnan(value)) << std::hex << bits;
			// The payload moves up unchanged, with the sign.
			EXPECT_EQ(toBits(value), ((bits & 0x8000u) << 16) | 0x7f800000u | ((bits & 0x3ffu) << 13)) << std::hex << bits;
		}
		else
		{
			// Every non-NaN half is exact as a float, so the double comparison can use equality.
			EXPECT_EQ(static_cast<double>(value), reference) << std::hex << bits;
			// The sign is checked on its own, since −0 equals +0 in the value check.
			EXPECT_EQ(std::signbit(value), (bits & 0x8000u) != 0) << std::hex << bits;
		}
		// Every half survives the trip through a float, NaN payloads included; only the
		// negative zero comes back positive, as the narrowing drops the sign of zeros.
		ASSERT_EQ(Math::floatToHalf(value), bits == 0x8000u ? 0u : half) << std::hex << bits;
	}
}

TEST(HalfFloat, narrowingGivesTheLargestHalfNotAboveTheValue)
{
	// A fixed seed gives the same sampled values on every run.
	std::mt19937 random(20240611u);
	// Exponents from −24 to 16 run from the smallest subnormal half to past the largest finite
	// half. Values of 65536 or more become infinity and are skipped.
	std::uniform_real_distribution<float> exponents(-24.0f, 16.0f);
	for (int n = 0; n < 20000; ++n)
	{
		float const value = std::exp2(exponents(random)) * ((n & 1) ? -1.0f : 1.0f);
		if (std::fabs(value) >= 65536.0f)
			continue;
		uint16 const half = Math::floatToHalf(value);
		double const below = std::fabs(referenceValue(half));
		// Adding one to the magnitude bits gives the next half up. After 0x7bff that is infinity,
		// which still counts as greater.
		double const above = std::fabs(referenceValue(static_cast<uint16>((half & 0x7fff) + 1)));
		EXPECT_LE(below, std::fabs(value)) << value;
		EXPECT_GT(above, std::fabs(value)) << value;
		EXPECT_EQ((half & 0x8000) != 0, value < 0.0f) << value;
	}
}
