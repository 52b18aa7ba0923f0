/*
 * Accumulates caller-supplied seconds against an expiry time. The getters clamp so that elapsed
 * time never exceeds the expiry and remaining time never goes below 0.
 */
#include "shared/time/Timer.h"

#include <algorithm>

Timer::Timer(float const expireTime) :
	m_expireTime(expireTime),
	m_elapsedTime(0.0f)
{
}

void Timer::setExpireTime(float const expireTime)
{
	m_expireTime = expireTime;
}

void Timer::setElapsedTime(float const elapsedTime)
{
	m_elapsedTime = elapsedTime;
}

void Timer::reset()
{
	m_elapsedTime = 0.0f;
}

bool Timer::updateAndReset(float const dt)
{
	m_elapsedTime += dt;
	if (m_expireTime <= m_elapsedTime)
	{
		// Overshoot is dropped: with an expiry of 1.0 and an elapsed time of 0.9, a dt of 0.3
		// expires and restarts at 0, not 0.2.
		m_elapsedTime = 0.0f;
		return true;
	}
	return false;
}

bool Timer::updateNoReset(float const dt)
{
	m_elapsedTime += dt;
	return m_expireTime <= m_elapsedTime;
}

bool Timer::isExpired() const
{
	return m_expireTime <= m_elapsedTime;
}

float Timer::getExpireTime() const
{
	return m_expireTime;
}

float Timer::getElapsedTime() const
{
	return std::min(m_elapsedTime, m_expireTime);
}

float Timer::getRemainingTime() const
{
	return std::max(m_expireTime - m_elapsedTime, 0.0f);
}

float Timer::getElapsedRatio() const
{
	// A non-positive expiry yields a ratio of 0 instead of dividing by zero.
	if (m_expireTime <= 0.0f)
		return 0.0f;
	return std::min(m_elapsedTime, m_expireTime) / m_expireTime;
}

float Timer::getRemainingRatio() const
{
	if (m_expireTime <= 0.0f)
		return 0.0f;
	return std::max(m_expireTime - m_elapsedTime, 0.0f) / m_expireTime;
}
