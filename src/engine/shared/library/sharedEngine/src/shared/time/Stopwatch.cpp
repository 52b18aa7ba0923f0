/*
 * Each reset or read updates its clock; elapsed time is the total time minus the mark.
 */
#include "shared/time/Stopwatch.h"

Stopwatch::Stopwatch() :
	m_clock(),
	m_mark(m_clock.getTotalTime())
{
}

float Stopwatch::reset()
{
	m_clock.update();
	m_mark = m_clock.getTotalTime();
	return m_mark;
}

float Stopwatch::getElapsedTime()
{
	m_clock.update();
	return m_clock.getTotalTime() - m_mark;
}
