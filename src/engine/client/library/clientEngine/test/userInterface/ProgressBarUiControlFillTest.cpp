#include "shared/userInterface/ProgressBarUiControlFill.h"

#include <gtest/gtest.h>

TEST(ProgressBarUiControlFillTest, theTargetIsTheValueQuantisedToWholePixelsAlongTheBar)
{
	struct Case
	{
		float value;
		float start;
		int length;
		float target;
	};
	Case const cases[] = {
		{0.333f, 0.0f, 100, 0.33f},
		{0.336f, 0.0f, 100, 0.34f},
		{0.5f, 0.0f, 100, 0.5f},
		// A start fill ratio of 1 keeps half the bar filled at value 0.
		{0.0f, 1.0f, 100, 0.5f},
		{1.0f, 1.0f, 100, 1.0f},
		{0.5f, 1.0f, 10, 0.8f},
		// Not clamped: over- and under-filling.
		{1.5f, 0.0f, 20, 1.5f},
		{-0.25f, 0.0f, 20, -0.25f},
		{0.07f, 0.0f, 10, 0.1f},
		{0.04f, 0.0f, 10, 0.0f},
	};
	for (Case const & entry : cases)
		EXPECT_FLOAT_EQ(ProgressBarUiControlFill::getTarget(entry.value, entry.start, entry.length), entry.target) << entry.value << " start " << entry.start << " over " << entry.length;
}

TEST(ProgressBarUiControlFillTest, aBarWithNothingToDivideByShowsNoFill)
{
	// Shorter than a pixel, and a start fill ratio of -1 from page data.
	EXPECT_EQ(ProgressBarUiControlFill::getTarget(0.5f, 0.0f, 0), 0.0f);
	EXPECT_EQ(ProgressBarUiControlFill::getTarget(0.5f, 0.0f, -40), 0.0f);
	EXPECT_EQ(ProgressBarUiControlFill::getTarget(0.5f, -1.0f, 100), 0.0f);
	EXPECT_EQ(ProgressBarUiControlFill::getTarget(1.0f, -1.0f, 100), 0.0f);
	// Close to -1 divides all the same.
	EXPECT_FLOAT_EQ(ProgressBarUiControlFill::getTarget(1.0f, -0.5f, 100), 1.0f);
}

TEST(ProgressBarUiControlFillTest, theShownFillFollowsItsTargetAtTheRateOfItsDirection)
{
	using ProgressBarUiControlFill::ease;
	// Falling at 0.5 per second: half a second moves a quarter, and it never passes the target.
	EXPECT_FLOAT_EQ(ease(1.0f, 0.5f, 0.0f, 0.5f, 0.5f), 0.75f);
	EXPECT_FLOAT_EQ(ease(0.75f, 0.5f, 0.0f, 0.5f, 1.0f), 0.5f);
	// Rising at 2 per second.
	EXPECT_FLOAT_EQ(ease(0.0f, 1.0f, 2.0f, 0.0f, 0.25f), 0.5f);
	EXPECT_FLOAT_EQ(ease(0.5f, 1.0f, 2.0f, 0.0f, 0.5f), 1.0f);
	// The rate of the other direction does not apply; 0 or less follows at once.
	EXPECT_FLOAT_EQ(ease(1.0f, 0.5f, 3.0f, 0.0f, 0.1f), 0.5f);
	EXPECT_FLOAT_EQ(ease(0.0f, 1.0f, -1.0f, 3.0f, 0.1f), 1.0f);
	// A time of 0 (drawing) leaves an eased value where it is.
	EXPECT_FLOAT_EQ(ease(0.2f, 1.0f, 1.0f, 1.0f, 0.0f), 0.2f);
	EXPECT_FLOAT_EQ(ease(0.9f, 0.4f, 1.0f, 1.0f, 0.0f), 0.9f);
}
