/*
 * Tests Clock, Stopwatch and BlockTimer against an InjectedClock, which while in scope makes Os
 * return the ticks and frequency the test sets. Clock reports 1 second elapsed until its first
 * update, then the seconds between updates, the frame rate as their inverse and a running total; a
 * step of zero or backwards counts as 0. Clock reads the frequency again only once a second has
 * passed, and a zero frequency makes update fatal. Without an InjectedClock, Os reads a rising
 * counter at 1,000,000,000 ticks per second.
 */
#include "shared/core/Os.h"
#include "shared/time/BlockTimer.h"
#include "shared/time/Clock.h"
#include "shared/time/Stopwatch.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

TEST(Clock, readsOneSecondFramesUntilTheFirstUpdate)
{
	InjectedClock time;
	Clock clock;
	// Before any update a frame counts as 1 second, so the rate is 1 and no total has built up.
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 1.0f);
	EXPECT_FLOAT_EQ(clock.getFrameRate(), 1.0f);
	EXPECT_FLOAT_EQ(clock.getTotalTime(), 0.0f);
}

TEST(Clock, measuresTheTimeBetweenUpdates)
{
	InjectedClock time;
	Clock clock;
	time.advanceMilliseconds(250);
	clock.update();
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 0.25f);
	// Rate is 1 / 0.25 s = 4 frames per second.
	EXPECT_FLOAT_EQ(clock.getFrameRate(), 4.0f);
	time.advanceMilliseconds(500);
	clock.update();
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 0.5f);
	// Total is 0.25 + 0.5 = 0.75 s.
	EXPECT_FLOAT_EQ(clock.getTotalTime(), 0.75f);

	// No time, or a counter that went back, is a frame of 0 seconds with a rate of 0.
	clock.update();
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 0.0f);
	EXPECT_FLOAT_EQ(clock.getFrameRate(), 0.0f);
	time.setTicks(time.getTicks() - 1000);
	clock.update();
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 0.0f);
	// The backward step of 1000 ticks adds nothing, so the total stays 0.75.
	EXPECT_FLOAT_EQ(clock.getTotalTime(), 0.75f);
}

TEST(Clock, readsTheFrequencyAgainOnceASecondHasPassed)
{
	InjectedClock time;
	Clock clock;
	time.advanceMilliseconds(600);
	clock.update();

	// The platform's timebase changes; the clock keeps its own until it recalibrates.
	time.setFrequency(2000000000ll);
	time.advanceTicks(1000000000ull);
	clock.update();
	// Only 0.6 s had passed, so the old frequency still holds: 1,000,000,000 ticks read as 1.0 s,
	// for a total of 0.6 + 1.0 = 1.6.
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 1.0f);
	EXPECT_FLOAT_EQ(clock.getTotalTime(), 1.6f);

	time.advanceTicks(1000000000ull);
	clock.update();
	// A second has now passed, so the new frequency of 2,000,000,000 applies: the same ticks count
	// as 0.5 s and the total is 2.1.
	EXPECT_FLOAT_EQ(clock.getElapsedTime(), 0.5f);
	EXPECT_FLOAT_EQ(clock.getTotalTime(), 2.1f);
}

TEST(Clock, zeroFrequencyIsFatal)
{
	ScopedThrowingErrorHandler errors;
	InjectedClock time;
	time.setFrequency(0);
	Clock clock;
	// Constructing the clock with a zero frequency passes; the fatal error comes from update.
	EXPECT_FATAL(clock.update(), "Synchronization failed.");
}

TEST(Clock, readsTheMonotonicCounterWithoutAnInjectedSource)
{
	uint64 const first = Os::getHighResolutionTime();
	uint64 const second = Os::getHighResolutionTime();
	EXPECT_LE(first, second);
	EXPECT_EQ(Os::getHighResolutionFrequency(), 1000000000ll);
	{
		InjectedClock time;
		// While an InjectedClock lives, Os returns its default start ticks instead of the real
		// counter; once it is gone the real counter is back and has not gone below the earlier
		// reading.
		EXPECT_EQ(Os::getHighResolutionTime(), InjectedClock::cms_defaultStartTicks);
	}
	EXPECT_GE(Os::getHighResolutionTime(), second);
}

TEST(Stopwatch, measuresFromItsLastReset)
{
	InjectedClock time;
	Stopwatch stopwatch;
	time.advanceMilliseconds(500);
	EXPECT_FLOAT_EQ(stopwatch.getElapsedTime(), 0.5f);
	time.advanceMilliseconds(250);
	// reset returns the time measured so far, 0.5 + 0.25 s, and measuring starts again from zero.
	EXPECT_FLOAT_EQ(stopwatch.reset(), 0.75f);
	time.advanceMilliseconds(125);
	EXPECT_FLOAT_EQ(stopwatch.getElapsedTime(), 0.125f);
}

TEST(BlockTimer, keepsItsLabelAndStartsItsClock)
{
	InjectedClock time;
	bool enabled = false;
	BlockTimer timer(&enabled, "fetch");
	EXPECT_STREQ(timer.getLabel(), "fetch");
	// A new BlockTimer's clock has had no update yet, so it reads Clock's first frame of 1 second.
	EXPECT_FLOAT_EQ(timer.getClock().getElapsedTime(), 1.0f);
}
