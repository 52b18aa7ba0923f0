#include "shared/userInterface/ScrollTracker.h"

#include "ScrollTestKit.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace ScrollTrackerTestNamespace
{
	// Times are sums of binary fractions, so that the stopwatch reads them exactly.
	class ScrollTrackerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ScrollTestKit::setScrollSettleTime(1.5f);
		}

		void TearDown() override
		{
			ScrollTestKit::setScrollSettleTime(1.5f);
		}

		// A drag from 0 to the position after the given time: one velocity sample.
		void drag(int const position, double const seconds)
		{
			m_tracker.setPosition(0);
			m_tracker.stop();
			m_clock.advanceSeconds(seconds);
			m_tracker.setPosition(position);
		}

		void advance(double const seconds)
		{
			m_clock.advanceSeconds(seconds);
			m_tracker.update();
		}

		ScopedThrowingErrorHandler m_errors;
		InjectedClock m_clock;
		ScrollTracker m_tracker;
	};
}

using namespace ScrollTrackerTestNamespace;

TEST_F(ScrollTrackerTest, aReleaseGlidesByTheFormulaAndLandsOnTheTargetOnlyAfterTheSettleTime)
{
	// One sample 0.0625 s after the finger went down: v = 0.8 × -10 / 0.0625 = -128. The rest
	// is -10 - 128 × 0.75 = -106 and the glide starts at -10 with speed -128.
	drag(-10, 0.0625);
	m_tracker.release(-1000, 0, 1);
	EXPECT_EQ(m_tracker.getPosition(), -10);
	EXPECT_TRUE(m_tracker.isSettling());

	// -106 - (-128) × (1.5 - 0.5)² / 3 = -63.33
	advance(0.5);
	EXPECT_EQ(m_tracker.getPosition(), -63);
	// -106 + 128 × 0.25² / 3 = -103.33
	advance(0.75);
	EXPECT_EQ(m_tracker.getPosition(), -103);

	advance(0.25);
	EXPECT_EQ(m_tracker.getPosition(), -106);
	EXPECT_TRUE(m_tracker.isMoving()) << "at exactly the settle time the glide still runs";

	advance(0.001);
	EXPECT_EQ(m_tracker.getPosition(), -106);
	EXPECT_FALSE(m_tracker.isMoving());
	EXPECT_FALSE(m_tracker.isSettling());

	// At rest the velocity is gone: a release in place starts nothing.
	m_tracker.release(-1000, 0, 1);
	EXPECT_FALSE(m_tracker.isMoving());
	EXPECT_EQ(m_tracker.getPosition(), -106);
}

TEST_F(ScrollTrackerTest, anOverscrollSpringsBackIntoTheRangeAndReadsTruncatedTowardZero)
{
	// From 30 at rest into [-500, 0]: the glide is 40 × (1.5 - t)² / 3 above 0.
	m_tracker.setPosition(30);
	m_tracker.stop();
	m_tracker.release(-500, 0, 1);
	advance(1.0);
	EXPECT_EQ(m_tracker.getPosition(), 3);    // 3.33
	advance(0.25);
	EXPECT_EQ(m_tracker.getPosition(), 0);    // 0.83
	advance(0.5);
	EXPECT_EQ(m_tracker.getPosition(), 0);
	EXPECT_FALSE(m_tracker.isMoving());

	// From below: -0.83 reads 0, not -1.
	m_tracker.setPosition(-30);
	m_tracker.stop();
	m_tracker.release(0, 100, 1);
	advance(1.25);
	EXPECT_EQ(m_tracker.getPosition(), 0);
	EXPECT_TRUE(m_tracker.isMoving());
}

TEST_F(ScrollTrackerTest, theRestIsClampedThenSnappedToTheStep)
{
	struct Case
	{
		int position;
		int minimum;
		int maximum;
		int step;
		int rest;
	};
	Case const cases[] = {
		{-50, -160, 0, 40, -40},
		{-70, -160, 0, 40, -80},
		{-60, -160, 0, 40, -40},     // half way rounds up
		{-900, -160, 0, 40, -160},
		{25, -160, 0, 40, 0},
		{0, 10, 0, 1, 10},           // crossed bounds: the minimum wins
	};
	for (Case const & c : cases)
	{
		m_tracker.setPosition(c.position);
		m_tracker.stop();
		m_tracker.release(c.minimum, c.maximum, c.step);
		advance(2.0);
		EXPECT_EQ(m_tracker.getPosition(), c.rest) << "from " << c.position << " step " << c.step;
		EXPECT_FALSE(m_tracker.isMoving());
	}
}

TEST_F(ScrollTrackerTest, samplesCloserThanTheIntervalAreSkipped)
{
	// 0.04 s after the finger went down: no sample, so no fling; the release only settles.
	drag(-10, 0.04);
	m_tracker.release(-1000, 0, 1);
	EXPECT_FALSE(m_tracker.isMoving()) << "already at rest on a step inside the range";
	EXPECT_EQ(m_tracker.getPosition(), -10);

	// Samples smooth: 0.8 × -8 / 0.0625 = -102.4, then 0.8 × -8 / 0.0625 + 0.2 × -102.4.
	drag(-8, 0.0625);
	m_clock.advanceSeconds(0.03125);
	m_tracker.setPosition(-12);           // skipped: 0.03125 s since the last sample
	m_clock.advanceSeconds(0.03125);
	m_tracker.setPosition(-16);           // sampled over 0.0625 s from -8
	m_tracker.release(-100000, 0, 1);
	float const velocity = 0.8f * -8.0f / 0.0625f + 0.2f * (0.8f * -8.0f / 0.0625f);
	advance(2.0);
	EXPECT_EQ(m_tracker.getPosition(), static_cast<int>(std::floor(-16.0f + velocity * 0.75f + 0.5f)));
}

TEST_F(ScrollTrackerTest, aSettleTimeOfZeroOrLessEndsTheGlideAtOnceOnTheTarget)
{
	for (float const settleTime : {0.0f, -1.0f})
	{
		ScrollTestKit::setScrollSettleTime(settleTime);
		drag(-10, 0.0625);
		m_tracker.release(-1000, 0, 40);
		EXPECT_FALSE(m_tracker.isMoving()) << settleTime;
		EXPECT_EQ(m_tracker.getPosition(), 0) << settleTime;
		advance(0.0);
		EXPECT_EQ(m_tracker.getPosition(), 0) << settleTime;
	}

	// The time is read at every use: one that drops to 0 during a glide ends it too.
	ScrollTestKit::setScrollSettleTime(1.5f);
	drag(-10, 0.0625);
	m_tracker.release(-1000, 0, 1);
	ScrollTestKit::setScrollSettleTime(0.0f);
	advance(0.0);
	EXPECT_EQ(m_tracker.getPosition(), -106);
	EXPECT_FALSE(m_tracker.isMoving());
}

TEST_F(ScrollTrackerTest, aStepBelowOneCountsAsOne)
{
	for (int const step : {0, -40})
	{
		drag(-10, 0.0625);
		m_tracker.release(-1000, 0, step);
		advance(0.5);
		EXPECT_EQ(m_tracker.getPosition(), -63) << step;
		advance(1.5);
		EXPECT_EQ(m_tracker.getPosition(), -106) << step;
	}
}

TEST_F(ScrollTrackerTest, aJumpDuringAGlideLandsExactlyOnTheValue)
{
	// setPosition alone keeps gliding toward the new value from the release's speed: half a
	// second into the glide it lands at -40 + 128 × 1² / 3 = 2.67, and a stop would keep that.
	drag(-10, 0.0625);
	m_tracker.release(-1000, 0, 1);
	advance(0.5);
	m_tracker.setPosition(-40);
	EXPECT_EQ(m_tracker.getPosition(), 2);
	EXPECT_TRUE(m_tracker.isSettling());

	drag(-10, 0.0625);
	m_tracker.release(-1000, 0, 1);
	advance(0.5);
	m_tracker.jumpTo(-40);
	EXPECT_EQ(m_tracker.getPosition(), -40);
	EXPECT_FALSE(m_tracker.isMoving());
	advance(0.5);
	EXPECT_EQ(m_tracker.getPosition(), -40);
}

TEST_F(ScrollTrackerTest, aTargetSnappedPastTheIntRangeReadsAtItsEdge)
{
	// The rest 2147483520 snaps by 1000 to 2147484000, beyond what an int holds.
	ScrollTestKit::setScrollSettleTime(0.0f);
	m_tracker.setPosition(INT32_MAX - 100);
	m_tracker.stop();
	m_tracker.release(INT32_MAX - 100, INT32_MAX, 1000);
	EXPECT_GT(m_tracker.getPosition(), 2147483000);
}
