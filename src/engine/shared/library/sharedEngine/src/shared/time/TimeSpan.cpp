/*
 * Stores a signed count of seconds and splits its magnitude into days, hours, minutes and seconds.
 */
#include "shared/time/TimeSpan.h"

TimeSpan::TimeSpan(int64 const seconds) :
	m_seconds(seconds)
{
}

int64 TimeSpan::getTotalSeconds() const
{
	return m_seconds;
}

bool TimeSpan::isPositive() const
{
	// Zero counts as positive.
	return m_seconds >= 0;
}

int64 TimeSpan::getDays() const
{
	// Example: -90,061 seconds has a magnitude of 90,061, giving 1 day, 1 hour, 1 minute and 1
	// second.
	return static_cast<int64>(getMagnitude() / 86400u);
}

int TimeSpan::getHours() const
{
	return static_cast<int>((getMagnitude() % 86400u) / 3600u);
}

int TimeSpan::getMinutes() const
{
	return static_cast<int>((getMagnitude() % 3600u) / 60u);
}

int TimeSpan::getSeconds() const
{
	return static_cast<int>(getMagnitude() % 60u);
}

bool TimeSpan::operator>(TimeSpan const & rhs) const
{
	return m_seconds > rhs.m_seconds;
}

bool TimeSpan::operator==(TimeSpan const & rhs) const
{
	return m_seconds == rhs.m_seconds;
}

uint64 TimeSpan::getMagnitude() const
{
	// Unsigned negation keeps the most negative span representable.
	uint64 const seconds = static_cast<uint64>(m_seconds);
	// The parts therefore never carry the sign; callers read it from isPositive.
	return m_seconds < 0 ? 0u - seconds : seconds;
}
