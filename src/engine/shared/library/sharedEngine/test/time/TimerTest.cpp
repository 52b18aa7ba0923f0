/*
 * Tests Timer, which adds elapsed seconds towards an expire time: updateAndReset starts over when
 * that time is reached, updateNoReset stays expired, and every read-out is limited to the expire
 * time. An expire time of 0 or below counts as always expired, with both ratios 0.
 */
#include "shared/time/Timer.h"

#include <gtest/gtest.h>

TEST(Timer, updateAndResetStartsOverWhenItExpires)
{
	Timer timer(2.0f);
	EXPECT_FALSE(timer.updateAndReset(1.5f));
	EXPECT_FLOAT_EQ(timer.getElapsedTime(), 1.5f);
	EXPECT_FLOAT_EQ(timer.getRemainingTime(), 0.5f);
	// Ratio is 1.5 / 2 = 0.75, leaving 0.25 remaining.
	EXPECT_FLOAT_EQ(timer.getElapsedRatio(), 0.75f);
	EXPECT_FLOAT_EQ(timer.getRemainingRatio(), 0.25f);
	// Reaching exactly 2 seconds expires the timer, returns true and sets the elapsed time back to
	// 0.
	EXPECT_TRUE(timer.updateAndReset(0.5f));
	EXPECT_FLOAT_EQ(timer.getElapsedTime(), 0.0f);
	EXPECT_FALSE(timer.isExpired());
}

TEST(Timer, updateNoResetStaysExpiredAndReadsAreLimited)
{
	Timer timer(1.0f);
	EXPECT_FALSE(timer.updateNoReset(0.25f));
	EXPECT_TRUE(timer.updateNoReset(2.0f));
	EXPECT_TRUE(timer.isExpired());
	EXPECT_TRUE(timer.updateNoReset(0.0f));
	// Past its end the timer reads as exactly full.
	EXPECT_FLOAT_EQ(timer.getElapsedTime(), 1.0f);
	EXPECT_FLOAT_EQ(timer.getRemainingTime(), 0.0f);
	EXPECT_FLOAT_EQ(timer.getElapsedRatio(), 1.0f);
	EXPECT_FLOAT_EQ(timer.getRemainingRatio(), 0.0f);

	timer.reset();
	EXPECT_FALSE(timer.isExpired());
	timer.setElapsedTime(0.5f);
	timer.setExpireTime(0.5f);
	// Lowering the expire time to the current elapsed time makes the timer expired without any
	// update.
	EXPECT_TRUE(timer.isExpired());
	EXPECT_FLOAT_EQ(timer.getExpireTime(), 0.5f);
}

TEST(Timer, zeroExpireTimeIsAlwaysExpiredWithZeroRatios)
{
	Timer timer;
	EXPECT_TRUE(timer.isExpired());
	EXPECT_TRUE(timer.updateAndReset(0.0f));
	EXPECT_FLOAT_EQ(timer.getElapsedRatio(), 0.0f);
	EXPECT_FLOAT_EQ(timer.getRemainingRatio(), 0.0f);
	Timer negative(-1.0f);
	EXPECT_FLOAT_EQ(negative.getElapsedRatio(), 0.0f);
	EXPECT_FLOAT_EQ(negative.getRemainingRatio(), 0.0f);
}
