/*
 * Updates its clock once, at destruction, when the switch pointer is null or points at true.
 */
#include "shared/time/BlockTimer.h"

BlockTimer::BlockTimer(bool const * const enabled, char const * const label) :
	m_enabled(enabled),
	m_label(label),
	m_clock()
{
}

BlockTimer::~BlockTimer()
{
	if (!m_enabled || *m_enabled)
		m_clock.update();
}

char const * BlockTimer::getLabel() const
{
	return m_label;
}

Clock const & BlockTimer::getClock() const
{
	return m_clock;
}
