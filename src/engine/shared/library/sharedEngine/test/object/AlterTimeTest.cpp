/*
 * Checks that AlterTime::minimum returns the smaller of two floats, and returns the number when
 * either argument is NaN, in either order.
 */
#include "shared/object/AlterTime.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(AlterTime, minimumIsMinNum)
{
	EXPECT_FLOAT_EQ(AlterTime::minimum(1.0f, 2.0f), 1.0f);
	EXPECT_FLOAT_EQ(AlterTime::minimum(2.0f, -1.0f), -1.0f);
	EXPECT_FLOAT_EQ(AlterTime::minimum(std::nanf(""), 3.0f), 3.0f);
	EXPECT_FLOAT_EQ(AlterTime::minimum(3.0f, std::nanf("")), 3.0f);
	EXPECT_FLOAT_EQ(AlterTime::minimum(FLT_MAX, 0.0f), 0.0f);
}
