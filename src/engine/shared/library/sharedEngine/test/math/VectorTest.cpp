/*
 * Checks behaviours of Vector, Vector2d and Math: normalize refusing short or NaN vectors,
 * division done through the reciprocal, an inclusive epsilon, the heading and pitch conventions,
 * findPerpendicular and makeOrthonormalBasis, inTriangle on the xz plane, wrapAngle's range and
 * the scalar helpers. Most checks use exact equality, so they pin the precise arithmetic rather
 * than only approximate results.
 */
#include "shared/math/Math.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"

#include "MathTestSupport.h"

#include <cfloat>
#include <cmath>
#include <limits>

TEST(Vector, normalizeRefusesShortAndNanVectorsAndLeavesThemAlone)
{
	// Lengths of 0.0005 for Vector and 0.0009 for Vector2d are refused and left unchanged, while a
	// length of 2 normalizes exactly.
	Vector shortVector(0.0005f, 0.0f, 0.0f);
	EXPECT_FALSE(shortVector.normalize());
	EXPECT_EQ(shortVector, Vector(0.0005f, 0.0f, 0.0f));

	Vector nanVector(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
	EXPECT_FALSE(nanVector.normalize());

	Vector up(0.0f, 0.0f, 2.0f);
	EXPECT_TRUE(up.normalize());
	EXPECT_EQ(up, Vector(0.0f, 0.0f, 1.0f));

	Vector2d flat(0.0f, 0.0009f);
	EXPECT_FALSE(flat.normalize());
	EXPECT_EQ(flat, Vector2d(0.0f, 0.0009f));
}

TEST(Vector, divisionMultipliesByTheReciprocalAndUnaryMinusFlipsSigns)
{
	Vector const v(3.0f, 6.0f, 9.0f);
	float const r = 1.0f / 7.0f;
	// 3 · (1/7) may differ from 3 / 7 in the last bit, so exact equality shows that division
	// multiplies by the reciprocal.
	EXPECT_EQ(v / 7.0f, Vector(3.0f * r, 6.0f * r, 9.0f * r));
	Vector const negated = -Vector(0.0f, 1.0f, -2.0f);
	// Negating 0 must give -0, which a subtraction 0 − x would not.
	EXPECT_TRUE(std::signbit(negated.x));
	EXPECT_EQ(negated, Vector(0.0f, -1.0f, 2.0f));
}

TEST(Vector, withinEpsilonIncludesItsBounds)
{
	// A difference of exactly 0.5 passes, so the bound is inclusive.
	EXPECT_TRUE(Vector(1.5f, 0.0f, 0.0f).withinEpsilon(Vector(1.0f, 0.0f, 0.0f), 0.5f));
	EXPECT_FALSE(Vector(1.5f, 0.0f, 0.0f).withinEpsilon(Vector(1.0f, 0.0f, 0.0f), 0.4999f));
	EXPECT_FALSE(Vector(0.0f, 0.0f, std::numeric_limits<float>::infinity()).isValid());
	EXPECT_FALSE(Vector(0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f).isValid());
	// isValid rejects infinity and NaN, but the largest finite floats pass.
	EXPECT_TRUE(Vector(FLT_MAX, -FLT_MAX, 0.0f).isValid());
}

TEST(Vector, headingAndPitchFollowTheFrameConventions)
{
	// The heading is 0 along +z and pi/2 along +x, so it is measured from z towards x.
	EXPECT_FLOAT_EQ(Vector(1.0f, 0.0f, 0.0f).theta(), Math::cms_halfPi);
	EXPECT_FLOAT_EQ(Vector(0.0f, 0.0f, 1.0f).theta(), 0.0f);
	// Upwards is a negative pitch.
	EXPECT_FLOAT_EQ(Vector(0.0f, 1.0f, 1.0f).phi(), -Math::cms_pi / 4.0f);
	EXPECT_EQ(Vector::unitX.cross(Vector::unitY), Vector::unitZ);
	// v − 2(v·n)n = (1, -1, 0) − 2·(−1)·(0, 1, 0) = (1, 1, 0).
	EXPECT_EQ(Vector(1.0f, -1.0f, 0.0f).reflect(Vector::unitY), Vector(1.0f, 1.0f, 0.0f));
	// y is ignored: sqrt(3² + 4²) = 5.
	EXPECT_FLOAT_EQ(Vector(3.0f, 100.0f, 4.0f).magnitudeXZ(), 5.0f);
	EXPECT_EQ(Vector::fromXZ(Vector2d(1.0f, 2.0f)), Vector(1.0f, 0.0f, 2.0f));
	EXPECT_EQ(Vector2d::fromXZ(Vector(1.0f, 5.0f, 2.0f)), Vector2d(1.0f, 2.0f));
}

TEST(Vector, findPerpendicularGivesAUnitVectorAtRightAngles)
{
	// These two inputs have exact expected results. The cases below only need unit length and a
	// right angle.
	EXPECT_EQ(Vector(0.0f, 1.0f, 0.0f).findPerpendicular(), Vector(0.0f, 0.0f, -1.0f));
	EXPECT_EQ(Vector(1.0f, 0.0f, 0.0f).findPerpendicular(), Vector(0.0f, 0.0f, 1.0f));

	// Along y but not straight up: the general construction collapses to zero.
	Vector const cases[] = {
		Vector(0.0f, -1.0f, 0.0f), Vector(0.0f, 5.0f, 0.0f), Vector(0.0005f, -1.0f, 0.0f), Vector(0.0f, 0.3f, 0.0f),
		Vector(0.3f, 0.2f, -0.7f), Vector(0.0f, 0.0f, -4.0f)};
	for (Vector const & v : cases)
	{
		Vector const perpendicular = v.findPerpendicular();
		EXPECT_NEAR(perpendicular.magnitude(), 1.0f, 1e-5f) << v.x << " " << v.y << " " << v.z;
		EXPECT_NEAR(perpendicular.dot(v), 0.0f, 1e-4f) << v.x << " " << v.y << " " << v.z;

		Vector a;
		Vector b;
		// Only b is checked for unit length. a is checked only for being at right angles to b.
		EXPECT_TRUE(v.makeOrthonormalBasis(a, b));
		EXPECT_NEAR(b.magnitude(), 1.0f, 1e-5f);
		EXPECT_NEAR(a.dot(b), 0.0f, 1e-5f);
		EXPECT_NEAR(b.dot(v), 0.0f, 1e-4f);
	}
}

TEST(Vector, inTriangleCountsEdgesAndCornersAsInside)
{
	Vector const a(0.0f, 0.0f, 0.0f);
	Vector const b(2.0f, 0.0f, 0.0f);
	Vector const c(0.0f, 0.0f, 2.0f);
	EXPECT_TRUE(Vector(0.5f, 0.0f, 0.5f).inTriangle(a, b, c));
	// The points lie on edge ab and on the long edge bc, and all of them count as inside.
	EXPECT_TRUE(Vector(1.0f, 0.0f, 0.0f).inTriangle(a, b, c));
	EXPECT_TRUE(Vector(1.0f, 0.0f, 1.0f).inTriangle(a, b, c));
	EXPECT_TRUE(a.inTriangle(a, b, c));
	EXPECT_FALSE(Vector(1.01f, 0.0f, 1.0f).inTriangle(a, b, c));
	EXPECT_FALSE(Vector(-0.01f, 0.0f, 1.0f).inTriangle(a, b, c));
	// Winding does not matter.
	EXPECT_TRUE(Vector(0.5f, 0.0f, 0.5f).inTriangle(a, c, b));
}

TEST(Math, wrapAngleLandsInMinusPiExclusiveToPiInclusive)
{
	struct Case
	{
		float angle;
		float expected;
	};
	// The range is (-pi, pi], so -pi comes back as +pi.
	Case const cases[] = {
		{Math::cms_pi, Math::cms_pi},
		{-Math::cms_pi, Math::cms_pi},
		{4.0f, 4.0f - Math::cms_twoPi},
		{-3.0f * Math::cms_pi / 2.0f, Math::cms_halfPi},
		{0.0f, 0.0f},
		{Math::cms_twoPi, 0.0f},
		{7.0f * Math::cms_twoPi + 1.0f, 1.0f},
		{-7.0f * Math::cms_twoPi - 1.0f, -1.0f},
	};
	for (Case const & c : cases)
	{
		float const wrapped = Math::wrapAngle(c.angle);
		EXPECT_NEAR(wrapped, c.expected, 1e-5f) << c.angle;
		EXPECT_GT(wrapped, -Math::cms_pi) << c.angle;
		EXPECT_LE(wrapped, Math::cms_pi) << c.angle;
	}
	// 3 − (−3) = 6 wraps to 6 − 2pi, about -0.28. The reverse gives 2pi − 6.
	EXPECT_NEAR(Math::wrapAngleDifference(3.0f, -3.0f), 6.0f - Math::cms_twoPi, 1e-5f);
	EXPECT_NEAR(Math::wrapAngleDifference(-3.0f, 3.0f), Math::cms_twoPi - 6.0f, 1e-5f);
}

TEST(Math, scalarHelpers)
{
	EXPECT_FALSE(Math::isPowerOfTwo(0));
	EXPECT_TRUE(Math::isPowerOfTwo(1));
	EXPECT_TRUE(Math::isPowerOfTwo(1 << 30));
	EXPECT_FALSE(Math::isPowerOfTwo(6));
	EXPECT_FALSE(Math::isPowerOfTwo(-8));
	// INT32_MIN has a single bit set, yet it is not a power of two because it is negative.
	EXPECT_FALSE(Math::isPowerOfTwo(INT32_MIN));
	EXPECT_EQ(Math::round(2.5f), 3.0f);
	// Halves round towards +infinity, so -2.5 gives -2, not the -3 that std::round gives.
	EXPECT_EQ(Math::round(-2.5f), -2.0f);
	EXPECT_FLOAT_EQ(Math::radiansToDegrees(Math::cms_pi), 180.0f);
	EXPECT_FLOAT_EQ(Math::degreesToRadians(90.0f), Math::cms_halfPi);
	EXPECT_FLOAT_EQ(Math::cotangent(Math::cms_pi / 4.0f), 1.0f);
}
