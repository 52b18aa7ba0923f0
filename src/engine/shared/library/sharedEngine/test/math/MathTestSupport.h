/*
 * Gives Google Test a readable way to print Vector and Quaternion values, and three predicates
 * that return AssertionResult, so that a failed EXPECT_TRUE(vectorNear(...)) reports both values.
 * vectorNear and transformNear leave the tolerance test to the math types' own withinEpsilon and
 * isApproximately. sameRotation compares quaternions component by component after bringing them
 * into the same sign.
 */
#ifndef INCLUDED_MathTestSupport_H
#define INCLUDED_MathTestSupport_H

#include "shared/math/Quaternion.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

#include <gtest/gtest.h>

#include <ostream>

// Google Test uses a PrintTo overload it can find for a type when it prints values in a failed
// EXPECT_EQ.
inline void PrintTo(Vector const & v, std::ostream * os)
{
	*os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline void PrintTo(Quaternion const & q, std::ostream * os)
{
	*os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline ::testing::AssertionResult vectorNear(Vector const & actual, Vector const & expected, float const epsilon)
{
	if (actual.withinEpsilon(expected, epsilon))
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
		<< epsilon << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult transformNear(Transform const & actual, Transform const & expected, float const epsilon)
{
	if (actual.isApproximately(expected, epsilon))
		return ::testing::AssertionSuccess();
	::testing::AssertionResult result = ::testing::AssertionFailure();
	// Rows come in the order position, axis i, axis j, axis k, and each bracket prints actual then
	// expected.
	Vector const a[] = {actual.getPosition(), actual.getAxisI(), actual.getAxisJ(), actual.getAxisK()};
	Vector const e[] = {expected.getPosition(), expected.getAxisI(), expected.getAxisJ(), expected.getAxisK()};
	for (int n = 0; n < 4; ++n)
		result << "[" << a[n].x << " " << a[n].y << " " << a[n].z << " | " << e[n].x << " " << e[n].y << " " << e[n].z << "] ";
	return result;
}

// The same rotation: q and -q are equal rotations.
inline ::testing::AssertionResult sameRotation(Quaternion const & actual, Quaternion const & expected, float const epsilon)
{
	// The sign of the four-component dot product decides whether actual is negated first. For
	// example, actual (0, 0, 0, -1) against the identity gives a dot of -1, so sign is -1, the
	// difference is zero and w is 0, which succeeds.
	float const sign = (actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w) < 0.0f ? -1.0f : 1.0f;
	Vector const difference(actual.x * sign - expected.x, actual.y * sign - expected.y, actual.z * sign - expected.z);
	float const w = actual.w * sign - expected.w;
	// w is tested on its own with inclusive bounds because Vector::withinEpsilon covers only three
	// components.
	if (difference.withinEpsilon(Vector::zero, epsilon) && w >= -epsilon && w <= epsilon)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
		<< ") is not the rotation (" << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

#endif
