/*
 * Installs itself as the process's TimeSource in the constructor and puts the saved previous
 * source back in the destructor. Clocks made inside one another therefore have to be destroyed in
 * reverse order. Tick and calendar values are plain fields that change only through the setters
 * and advancers.
 */
#include "testSupport/InjectedClock.h"

#include <cmath>

InjectedClock::InjectedClock() :
	m_previous(TimeSource::getImplementation()),
	m_ticks(cms_defaultStartTicks),
	m_frequency(cms_defaultFrequency),
	m_secondsSinceEpoch(cms_defaultSecondsSinceEpoch)
{
	TimeSource::setImplementation(this);
}

InjectedClock::~InjectedClock()
{
	TimeSource::setImplementation(m_previous);
}

uint64 InjectedClock::getTicks() const
{
	return m_ticks;
}

int64 InjectedClock::getFrequency() const
{
	return m_frequency;
}

int64 InjectedClock::getSecondsSinceEpoch() const
{
	return m_secondsSinceEpoch;
}

void InjectedClock::advanceTicks(uint64 const ticks)
{
	m_ticks += ticks;
}

void InjectedClock::advanceMilliseconds(uint64 const milliseconds)
{
	// Multiplies before dividing, so low frequencies keep whole ticks. For example, 5 ms at
	// frequency 1000 gives 5 ticks; at the default frequency it gives 5,000,000.
	m_ticks += milliseconds * static_cast<uint64>(m_frequency) / 1000u;
}

void InjectedClock::advanceSeconds(double const seconds)
{
	// Rounds to the nearest tick: 0.25 s at the default frequency gives 250,000,000.
	m_ticks += static_cast<uint64>(std::llround(seconds * static_cast<double>(m_frequency)));
}

void InjectedClock::setTicks(uint64 const ticks)
{
	m_ticks = ticks;
}

void InjectedClock::setFrequency(int64 const frequency)
{
	m_frequency = frequency;
}

void InjectedClock::setSecondsSinceEpoch(int64 const seconds)
{
	m_secondsSinceEpoch = seconds;
}

void InjectedClock::advanceCalendarSeconds(int64 const seconds)
{
	// Moves only the calendar clock; the tick counter is untouched.
	m_secondsSinceEpoch += seconds;
}
