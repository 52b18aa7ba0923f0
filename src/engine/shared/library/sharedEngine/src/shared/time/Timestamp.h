#ifndef INCLUDED_Timestamp_H
#define INCLUDED_Timestamp_H

#include "shared/core/Types.h"
#include "shared/time/TimeSpan.h"

#include <string>

// Calendar time: seconds since 1970-01-01 00:00 UTC, compared as unsigned numbers, so that
// 0 (unset) lies before every set time.
class Timestamp
{
public:
	static Timestamp now();
	// Reads "year-month-day hour:minute:second" (the time may be left out) as local time.
	static Timestamp parse(std::string const & text);

	Timestamp();
	explicit Timestamp(uint64 secondsSinceEpoch);

	uint64 getSecondsSinceEpoch() const;

	Timestamp operator+(TimeSpan const & span) const;
	Timestamp & operator+=(TimeSpan const & span);
	Timestamp operator-(TimeSpan const & span) const;
	TimeSpan operator-(Timestamp const & rhs) const;

	bool operator==(Timestamp const & rhs) const;
	bool operator!=(Timestamp const & rhs) const;
	bool operator<(Timestamp const & rhs) const;
	bool operator<=(Timestamp const & rhs) const;
	bool operator>(Timestamp const & rhs) const;
	bool operator>=(Timestamp const & rhs) const;

	// Local-time fields; a time the platform cannot convert reads as 1990-01-01 00:00:00.
	int getLocalYear() const;
	int getLocalMonth() const;
	int getLocalDayOfYear() const;
	int getDayOfMonth() const;
	int getLocalHour() const;
	int getLocalMinute() const;
	int getLocalSecond() const;

	// "%Y-%m-%d %H:%M:%S" and "%Y-%m-%d" in local time; empty when the time cannot be converted.
	std::string toString() const;
	std::string toDateString() const;

private:
	uint64 m_seconds;
};

#endif
