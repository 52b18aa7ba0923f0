/*
 * Converts between a count of seconds since the epoch and local calendar time through the C
 * library: localtime_r for the getters and formatting, mktime for parsing. Each getter and string
 * form converts afresh on every call and falls back to fixed values or an empty string when
 * conversion fails. Parsing splits the text on spaces, dashes and colons, clamps each field and
 * lets mktime settle the rest; arithmetic and comparison use the raw unsigned count alone.
 */
#include "shared/time/Timestamp.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/time/TimeSource.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace TimestampNamespace
{
	// False when localtime_r cannot convert the time; every caller then falls back to its own
	// default.
	bool convertToLocalTime(uint64 const seconds, tm & local)
	{
		time_t const time = static_cast<time_t>(seconds);
		return localtime_r(&time, &local) != nullptr;
	}

	// Empty on a failed conversion, and also when the text does not fit the 64-byte buffer, since
	// strftime then returns 0.
	std::string formatTimestamp(uint64 const seconds, char const * const pattern)
	{
		tm local;
		if (!convertToLocalTime(seconds, local))
			return std::string();
		char buffer[64];
		size_t const length = strftime(buffer, sizeof(buffer), pattern, &local);
		return std::string(buffer, length);
	}

	// atoi, but a number too large for an int stops at the int's limit.
	int parseTimestampField(std::string const & text)
	{
		// strtol stops at the first character that is not a digit and gives 0 for text with none,
		// so '12abc' reads as 12 and 'abc' as 0.
		long const value = strtol(text.c_str(), nullptr, 10);
		if (value > INT_MAX)
			return INT_MAX;
		if (value < INT_MIN)
			return INT_MIN;
		return static_cast<int>(value);
	}

	int clampTimestampField(int const value, int const minimum, int const maximum)
	{
		return value < minimum ? minimum : (value > maximum ? maximum : value);
	}
}

using namespace TimestampNamespace;

Timestamp Timestamp::now()
{
	return Timestamp(static_cast<uint64>(TimeSource::getSecondsSinceEpoch()));
}

Timestamp Timestamp::parse(std::string const & text)
{
	std::string trimmed = text;
	StringUtilities::trim(trimmed);
	WARNING(trimmed.empty(), ("Attempted to parse an empty string into a timestamp."));

	// Defaults for the parts the text leaves out: a date alone reads as midnight, and a year alone
	// as the first day of its first month.
	int year = 0;
	int month = 1;
	int day = 1;
	int hour = 0;
	int minute = 0;
	int second = 0;

	std::vector<std::string> pieces;
	StringUtilities::split(trimmed, " ", pieces);
	if (!pieces.empty())
	{
		std::vector<std::string> date;
		StringUtilities::split(pieces[0], "-", date);
		if (date.size() > 0)
			year = parseTimestampField(date[0]);
		if (date.size() > 1)
			month = parseTimestampField(date[1]);
		if (date.size() > 2)
			day = parseTimestampField(date[2]);
		WARNING(date.size() > 3, ("Extra text found in timestamp date part (parsing '%s')", trimmed.c_str()));

		// Only the first nonempty piece after the date is read as the time; the break below leaves
		// any further pieces unread.
		for (size_t i = 1; i < pieces.size(); ++i)
		{
			if (pieces[i].empty())
				continue;
			std::vector<std::string> time;
			StringUtilities::split(pieces[i], ":", time);
			if (time.size() > 0)
				hour = parseTimestampField(time[0]);
			if (time.size() > 1)
				minute = parseTimestampField(time[1]);
			if (time.size() > 2)
				second = parseTimestampField(time[2]);
			WARNING(time.size() > 3, ("Extra text found in timestamp time part (parsing '%s')", trimmed.c_str()));
			break;
		}
	}

	tm local = {};
	// Years far outside the calendar are left for mktime to refuse.
	local.tm_year = year < INT_MIN + 1900 ? INT_MIN : year - 1900;
	// Each field is held to its range, so month 13 reads as 12 and second 75 as 59; day 31 in a
	// shorter month is carried by mktime into the next month.
	local.tm_mon = clampTimestampField(month, 1, 12) - 1;
	local.tm_mday = clampTimestampField(day, 1, 31);
	local.tm_hour = clampTimestampField(hour, 0, 23);
	local.tm_min = clampTimestampField(minute, 0, 59);
	local.tm_sec = clampTimestampField(second, 0, 59);
	// -1 lets mktime work out whether daylight saving applies at that local time.
	local.tm_isdst = -1;

	time_t const result = mktime(&local);
	// mktime returns -1 when it cannot represent the time, and any time before the epoch is
	// negative too; both give the unset Timestamp of 0.
	if (result < 0)
	{
		WARNING(true, ("Unable to parse timestamp string:  %s", trimmed.c_str()));
		return Timestamp();
	}
	return Timestamp(static_cast<uint64>(result));
}

Timestamp::Timestamp() :
	m_seconds(0)
{
}

Timestamp::Timestamp(uint64 const secondsSinceEpoch) :
	m_seconds(secondsSinceEpoch)
{
}

uint64 Timestamp::getSecondsSinceEpoch() const
{
	return m_seconds;
}

Timestamp Timestamp::operator+(TimeSpan const & span) const
{
	// A negative span converts to a very large unsigned value, and the wrapping sum then moves the
	// time back by the span's size.
	return Timestamp(m_seconds + static_cast<uint64>(span.getTotalSeconds()));
}

Timestamp & Timestamp::operator+=(TimeSpan const & span)
{
	m_seconds += static_cast<uint64>(span.getTotalSeconds());
	return *this;
}

Timestamp Timestamp::operator-(TimeSpan const & span) const
{
	return Timestamp(m_seconds - static_cast<uint64>(span.getTotalSeconds()));
}

TimeSpan Timestamp::operator-(Timestamp const & rhs) const
{
	// The unsigned difference wraps when rhs is later, and its conversion to int64 gives the
	// negative span.
	return TimeSpan(static_cast<int64>(m_seconds - rhs.m_seconds));
}

bool Timestamp::operator==(Timestamp const & rhs) const
{
	return m_seconds == rhs.m_seconds;
}

bool Timestamp::operator!=(Timestamp const & rhs) const
{
	return m_seconds != rhs.m_seconds;
}

bool Timestamp::operator<(Timestamp const & rhs) const
{
	return m_seconds < rhs.m_seconds;
}

bool Timestamp::operator<=(Timestamp const & rhs) const
{
	return m_seconds <= rhs.m_seconds;
}

bool Timestamp::operator>(Timestamp const & rhs) const
{
	return m_seconds > rhs.m_seconds;
}

bool Timestamp::operator>=(Timestamp const & rhs) const
{
	return m_seconds >= rhs.m_seconds;
}

int Timestamp::getLocalYear() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_year + 1900 : 1990;
}

int Timestamp::getLocalMonth() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_mon + 1 : 1;
}

int Timestamp::getLocalDayOfYear() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_yday + 1 : 1;
}

int Timestamp::getDayOfMonth() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_mday : 1;
}

int Timestamp::getLocalHour() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_hour : 0;
}

int Timestamp::getLocalMinute() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_min : 0;
}

int Timestamp::getLocalSecond() const
{
	tm local;
	return convertToLocalTime(m_seconds, local) ? local.tm_sec : 0;
}

std::string Timestamp::toString() const
{
	return formatTimestamp(m_seconds, "%Y-%m-%d %H:%M:%S");
}

std::string Timestamp::toDateString() const
{
	return formatTimestamp(m_seconds, "%Y-%m-%d");
}
