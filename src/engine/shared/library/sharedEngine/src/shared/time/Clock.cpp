/*
 * Reads the tick counter through Os. Each update turns the ticks since the last update into
 * seconds and adds them to the frame, total and recalibration times.
 */
#include "shared/time/Clock.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"

namespace ClockNamespace
{
	float const cms_recalibrationInterval = 1.0f;
}

using namespace ClockNamespace;

Clock::Clock() :
	m_frequency(Os::getHighResolutionFrequency()),
	m_startTick(Os::getHighResolutionTime()),
	m_lastTick(m_startTick),
	m_frameTime(1.0f),
	m_totalTime(0.0f),
	m_recalibrationTime(0.0f)
{
}

void Clock::update()
{
	// A zero frequency would divide by zero when ticks are turned into seconds.
	FATAL(m_frequency == 0, ("Synchronization failed."));

	uint64 const now = Os::getHighResolutionTime();
	float elapsed = 0.0f;
	// For example, 3,000 ticks at a frequency of 1,000,000 give 0.003 seconds; a counter that has
	// not advanced gives 0.
	if (now > m_lastTick)
		elapsed = static_cast<float>(static_cast<double>(now - m_lastTick) / static_cast<double>(m_frequency));
	if (!(elapsed > 0.0f))
		elapsed = 0.0f;

	m_frameTime = elapsed;
	m_totalTime += elapsed;
	m_recalibrationTime += elapsed;
	m_lastTick = now;

	// The platform's timebase may drift; take its frequency afresh once a second.
	if (m_recalibrationTime > cms_recalibrationInterval)
	{
		m_recalibrationTime = 0.0f;
		m_frequency = Os::getHighResolutionFrequency();
		m_startTick = now;
		m_lastTick = now;
	}
}

float Clock::getElapsedTime() const
{
	return m_frameTime;
}

float Clock::getFrameRate() const
{
	return m_frameTime > 0.0f ? 1.0f / m_frameTime : 0.0f;
}

float Clock::getTotalTime() const
{
	return m_totalTime;
}
