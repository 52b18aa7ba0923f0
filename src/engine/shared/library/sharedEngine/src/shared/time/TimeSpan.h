#ifndef INCLUDED_TimeSpan_H
#define INCLUDED_TimeSpan_H

#include "shared/core/Types.h"

// A difference of calendar times in whole seconds; negative spans point back in time.
class TimeSpan
{
public:
	explicit TimeSpan(int64 seconds = 0);

	int64 getTotalSeconds() const;
	bool isPositive() const;

	// Parts of the magnitude: whole days, then the hours, minutes and seconds left over.
	int64 getDays() const;
	int getHours() const;
	int getMinutes() const;
	int getSeconds() const;

	bool operator>(TimeSpan const & rhs) const;
	bool operator==(TimeSpan const & rhs) const;

private:
	uint64 getMagnitude() const;

	int64 m_seconds;
};

#endif
