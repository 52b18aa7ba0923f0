/*
 * Tests TimeSpan, a signed count of seconds that splits into days, hours, minutes and seconds, and
 * Timestamp, an unsigned count of seconds since the epoch with local-time fields, text forms and a
 * parser. The fixture fixes the process time zone before each test, and localMidnight turns a UTC
 * midnight into the local midnight of the same date. Timestamp::now reads the calendar seconds of
 * an InjectedClock. Parse warnings go to the ScopedThrowingErrorHandler, which the tests read back
 * and clear.
 */
#include "shared/time/Timestamp.h"
#include "shared/time/TimeSpan.h"

#include "testSupport/InjectedClock.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace TimestampTestNamespace
{
	// A zone three hours east of UTC without daylight saving, so local time is known.
	class TimestampTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// In POSIX TZ notation the minus sign means ahead of UTC; tzset must follow setenv so
			// the C library takes up the new zone.
			setenv("TZ", "XST-3", 1);
			tzset();
		}

		static uint64 localMidnight(uint64 const utcMidnight)
		{
			// Local midnight falls 3 hours earlier, in UTC seconds, than UTC midnight of the same
			// date.
			return utcMidnight - 3 * 3600;
		}

		ScopedThrowingErrorHandler errors;
	};
}

using namespace TimestampTestNamespace;

TEST(TimeSpan, partsOfANegativeSpanComeFromItsMagnitude)
{
	TimeSpan const span(-90061);
	// 90061 = 86400 + 3600 + 60 + 1, so each part is 1 whatever the sign.
	EXPECT_EQ(span.getDays(), 1);
	EXPECT_EQ(span.getHours(), 1);
	EXPECT_EQ(span.getMinutes(), 1);
	EXPECT_EQ(span.getSeconds(), 1);
	EXPECT_FALSE(span.isPositive());
	EXPECT_TRUE(TimeSpan(0).isPositive());
	EXPECT_EQ(span.getTotalSeconds(), -90061);

	// The lowest int64 has no positive counterpart, yet its parts still come from its magnitude of
	// 9223372036854775808 seconds: 106751991167300 whole days, and the remaining 55808 seconds
	// leave 8 in the seconds part.
	TimeSpan const lowest(std::numeric_limits<int64>::min());
	EXPECT_EQ(lowest.getDays(), 106751991167300);
	EXPECT_EQ(lowest.getSeconds(), 8);

	EXPECT_TRUE(TimeSpan(5) > TimeSpan(-5));
	EXPECT_TRUE(TimeSpan(5) == TimeSpan(5));
}

TEST_F(TimestampTest, unsetLiesBeforeEverySetTimeAndOrderIsUnsigned)
{
	// A default Timestamp lies below even 1, and a value with the top bit set still compares as a
	// large unsigned number.
	EXPECT_TRUE(Timestamp() < Timestamp(1));
	EXPECT_TRUE(Timestamp() < Timestamp(0x8000000000000000ull));
	EXPECT_TRUE(Timestamp(0x8000000000000000ull) > Timestamp(1));
	EXPECT_TRUE(Timestamp(7) <= Timestamp(7));
	EXPECT_TRUE(Timestamp(7) >= Timestamp(7));
	EXPECT_TRUE(Timestamp(7) != Timestamp(8));
}

TEST_F(TimestampTest, arithmeticWithSpans)
{
	Timestamp stamp(1000);
	EXPECT_EQ((stamp + TimeSpan(-10)).getSecondsSinceEpoch(), 990u);
	EXPECT_EQ((stamp - TimeSpan(10)).getSecondsSinceEpoch(), 990u);
	stamp += TimeSpan(24);
	EXPECT_EQ(stamp.getSecondsSinceEpoch(), 1024u);
	// Subtracting two stamps gives a signed span, here -24.
	EXPECT_EQ((Timestamp(1000) - Timestamp(1024)).getTotalSeconds(), -24);
}

TEST_F(TimestampTest, nowReadsTheCalendarClock)
{
	InjectedClock time;
	EXPECT_EQ(Timestamp::now().getSecondsSinceEpoch(), static_cast<uint64>(InjectedClock::cms_defaultSecondsSinceEpoch));
	time.advanceCalendarSeconds(60);
	EXPECT_EQ(Timestamp::now().getSecondsSinceEpoch(), static_cast<uint64>(InjectedClock::cms_defaultSecondsSinceEpoch + 60));
}

TEST_F(TimestampTest, localFieldsAndTexts)
{
	// 2019-07-04 18:30:05 UTC is 21:30:05 here.
	Timestamp const stamp(1562265005);
	EXPECT_EQ(stamp.getLocalYear(), 2019);
	EXPECT_EQ(stamp.getLocalMonth(), 7);
	EXPECT_EQ(stamp.getDayOfMonth(), 4);
	// Day 185 of 2019 is the 181 days of January to June plus 4.
	EXPECT_EQ(stamp.getLocalDayOfYear(), 185);
	EXPECT_EQ(stamp.getLocalHour(), 21);
	EXPECT_EQ(stamp.getLocalMinute(), 30);
	EXPECT_EQ(stamp.getLocalSecond(), 5);
	EXPECT_EQ(stamp.toString(), "2019-07-04 21:30:05");
	EXPECT_EQ(stamp.toDateString(), "2019-07-04");

	// Beyond what the platform converts, the fields fall back and the texts are empty.
	Timestamp const far(0x7fffffffffffffffull);
	EXPECT_EQ(far.getLocalYear(), 1990);
	EXPECT_EQ(far.getLocalMonth(), 1);
	EXPECT_EQ(far.getLocalDayOfYear(), 1);
	EXPECT_EQ(far.getDayOfMonth(), 1);
	EXPECT_EQ(far.getLocalHour(), 0);
	EXPECT_EQ(far.toString(), "");
	EXPECT_EQ(far.toDateString(), "");
}

TEST_F(TimestampTest, parseReadsLocalTime)
{
	struct Case
	{
		char const * text;
		uint64 expected;
	};
	// In the partial date case the day falls back to 1, so 2020-03 is 14 days before the 15 March
	// midnight; 1638662400 is the UTC midnight of 5 December 2021, the month 13 case after
	// clamping.
	Case const cases[] = {
		{"2019-07-04 21:30:05", 1562265005},
		// A date alone is local midnight.
		{"2020-03-15", localMidnight(1584230400)},
		// Two blanks between date and time still find the time; blanks around are trimmed.
		{"  2019-07-04  21:30:05 ", 1562265005},
		// Out-of-range fields are clamped: month 13 is December, hour 30 is 23, minute 75 is 59.
		{"2021-13-05", localMidnight(1638662400)},
		{"2019-07-04 30:75:99", localMidnight(1562198400) + 23 * 3600 + 59 * 60 + 59},
		// Missing time fields are 0, missing date fields 1.
		{"2020-03", localMidnight(1584230400) - 14 * 86400},
		{"2020-03-15 21", localMidnight(1584230400) + 21 * 3600},
	};
	for (Case const & test : cases)
		EXPECT_EQ(Timestamp::parse(test.text).getSecondsSinceEpoch(), test.expected) << test.text;
	// None of these inputs, the clamped ones included, raises a warning.
	EXPECT_TRUE(errors.warnings().empty());
}

TEST_F(TimestampTest, parseWarnsAboutWhatItCannotRead)
{
	// An empty string gives 0 and two warnings.
	EXPECT_EQ(Timestamp::parse("").getSecondsSinceEpoch(), 0u);
	EXPECT_TRUE(errors.hasWarningContaining("Attempted to parse an empty string into a timestamp."));
	// The defaults (year 0) lie before 1970.
	EXPECT_TRUE(errors.hasWarningContaining("Unable to parse timestamp string:  "));

	errors.clear();
	// The extra field after the day and the one after the seconds are each dropped with a warning,
	// so the stamp reads 2020-03-15 01:00:00 local.
	EXPECT_EQ(Timestamp::parse("2020-03-15-01 01:00:00:07").getSecondsSinceEpoch(), localMidnight(1584230400) + 3600);
	EXPECT_TRUE(errors.hasWarningContaining("Extra text found in timestamp date part (parsing '2020-03-15-01 01:00:00:07')"));
	EXPECT_TRUE(errors.hasWarningContaining("Extra text found in timestamp time part (parsing '2020-03-15-01 01:00:00:07')"));

	errors.clear();
	// A date before 1970 cannot be converted, so parse warns and returns 0.
	EXPECT_EQ(Timestamp::parse("1960-01-01").getSecondsSinceEpoch(), 0u);
	EXPECT_TRUE(errors.hasWarningContaining("Unable to parse timestamp string:  1960-01-01"));

	// A year too large for an int reads as the largest one.
	EXPECT_EQ(Timestamp::parse("99999999999999-01-01").getLocalYear(), std::numeric_limits<int>::max());
}
