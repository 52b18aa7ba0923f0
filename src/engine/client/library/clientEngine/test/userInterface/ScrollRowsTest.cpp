/*
 * Checks the ScrollRows arithmetic with worked numbers: content length, the resting and drag
 * minimums, clamping, the overshoot display, the rows touching a range and the row under a point.
 * Results are computed in 64 bits and pinned to the int32 edges where they overflow.
 */
#include "shared/userInterface/ScrollRows.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(ScrollRowsTest, lengthsAndRangesHoldWhateverCountALabelAnswers)
{
	// 10 × 20 + 30 = 230; a negative middle argument gives 10 × -5 + 30 = -20.
	EXPECT_EQ(ScrollRows::contentLength(10, 20, 30), 230);
	EXPECT_EQ(ScrollRows::contentLength(10, -5, 30), -20);
	EXPECT_EQ(ScrollRows::contentLength(INT32_MAX, INT32_MAX, INT32_MAX), int64(INT32_MAX) * INT32_MAX + INT32_MAX);

	// Content shorter than the control does not scroll at rest; longer content rests between
	// visible - content and 0; beyond the int32 range the ends stay in it.
	EXPECT_EQ(ScrollRows::restingMinimum(100, 60), 0);
	EXPECT_EQ(ScrollRows::restingMinimum(100, 230), -130);
	EXPECT_EQ(ScrollRows::restingMinimum(-100, 230), -330);
	// 100 - 10000000000 falls below the int32 range, so it pins to INT32_MIN.
	EXPECT_EQ(ScrollRows::restingMinimum(100, ScrollRows::contentLength(100000, 100000, 0)), INT32_MIN);
	// Both cases equal the larger of the two arguments negated: -max(100, 60) = -100.
	EXPECT_EQ(ScrollRows::dragMinimum(100, 60), -100);
	EXPECT_EQ(ScrollRows::dragMinimum(100, 230), -230);
	EXPECT_EQ(ScrollRows::dragMinimum(100, int64(1) << 40), INT32_MIN);

	EXPECT_EQ(ScrollRows::clampPosition(int64(1) << 40, INT32_MIN, 0), 0);
	EXPECT_EQ(ScrollRows::clampPosition(-(int64(1) << 40), -130, 0), -130);
	EXPECT_EQ(ScrollRows::clampPosition(5, 10, 0), 10);
}

TEST(ScrollRowsTest, anOvershootShowsAtHalfItsSizeTruncatedTowardZero)
{
	struct Case
	{
		int32 position;
		int32 minimum;
		int32 offset;
	};
	// -141 overshoots -130 by 11 and is shown as -130 - 5 = -135; 31 above 0 shows as 15.
	Case const cases[] = {
		{-50, -130, -50},
		{0, -130, 0},
		{-130, -130, -130},
		{31, -130, 15},
		{-141, -130, -135},
		{INT32_MIN, 0, INT32_MIN / 2},
		{INT32_MAX, -130, INT32_MAX / 2},
		{INT32_MIN, INT32_MAX, 0},
	};
	for (Case const & c : cases)
		EXPECT_EQ(ScrollRows::displayOffset(c.position, c.minimum), c.offset) << c.position << " " << c.minimum;
}

TEST(ScrollRowsTest, theTouchingRowsAreThoseALoopOverEveryRowWouldFind)
{
	int32 const count = 40;
	for (int32 const cell : {1, 7, 10})
		for (int64 start = -300; start <= 300; start += 13)
			for (int64 const low : {int64(-20), int64(0), int64(5)})
				for (int64 const high : {int64(-30), int64(0), int64(50), int64(61)})
				{
					int32 first = -1;
					int32 end = 0;
					for (int32 row = 0; row < count; ++row)
					{
						int64 const rowStart = start + int64(row) * cell;
						// Rows that only touch an end of the range from low to high still count.
						if (rowStart <= high && rowStart + cell >= low)
						{
							if (first < 0)
								first = row;
							end = row + 1;
						}
					}
					ScrollRows::Span const span = ScrollRows::touchingRows(start, cell, count, low, high);
					// With no touching row, only an empty span is required, not particular first
					// and end values.
					if (first < 0)
						EXPECT_EQ(span.first, span.end) << cell << " " << start << " " << low << " " << high;
					else
					{
						EXPECT_EQ(span.first, first) << cell << " " << start << " " << low << " " << high;
						EXPECT_EQ(span.end, end) << cell << " " << start << " " << low << " " << high;
					}
				}

	// Far down a long list the span is found without walking to it.
	ScrollRows::Span const far = ScrollRows::touchingRows(-999950, 10, 100000, 0, 80);
	// Row 99994 starts at -999950 + 999940 = -10 and ends at 0, touching low; every later row
	// starts at or before 80, so the span runs to the count.
	EXPECT_EQ(far.first, 99994);
	EXPECT_EQ(far.end, 100000);

	for (int32 const cell : {0, -10})
	{
		ScrollRows::Span const none = ScrollRows::touchingRows(0, cell, 20, 0, 80);
		EXPECT_EQ(none.first, none.end) << cell;
	}
}

TEST(ScrollRowsTest, theRowUnderAPointCountsFromTheFirstRow)
{
	// -1 gives -1, not 0, so the division rounds down rather than toward zero.
	EXPECT_EQ(ScrollRows::rowAt(-1, 10), -1);
	EXPECT_EQ(ScrollRows::rowAt(0, 10), 0);
	EXPECT_EQ(ScrollRows::rowAt(29, 10), 2);
	EXPECT_EQ(ScrollRows::rowAt(int64(1) << 40, 1), int64(1) << 40);
}
