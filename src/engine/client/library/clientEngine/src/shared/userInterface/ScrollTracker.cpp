#include "shared/userInterface/ScrollTracker.h"

#include "shared/core/ClientEngineConfig.h"

#include <algorithm>
#include <cmath>

namespace ScrollTrackerNamespace
{
	// Velocity samples closer together than this are skipped; the newest sample weighs 0.8.
	float const cms_sampleInterval = 0.05f;
	float const cms_newSampleWeight = 0.8f;

	// The int range as floats: the largest float below 2^31 and -2^31.
	float const cms_largestPosition = 2147483520.0f;
	float const cms_smallestPosition = -2147483648.0f;
}

using namespace ScrollTrackerNamespace;

ScrollTracker::ScrollTracker() :
	m_stopwatch(),
	m_position(0.0f),
	m_lastSample(0.0f),
	m_velocity(0.0f),
	m_target(0.0f),
	m_settling(false),
	m_moving(false)
{
}

int ScrollTracker::getPosition() const
{
	// A target snapped past the int range must not make the conversion undefined.
	return static_cast<int>(std::clamp(m_position, cms_smallestPosition, cms_largestPosition));
}

void ScrollTracker::setPosition(int const value)
{
	m_position = static_cast<float>(value);
	m_target = m_position;
	m_moving = true;
	update();
}

void ScrollTracker::update()
{
	if (!m_moving)
		return;

	float const elapsed = m_stopwatch.getElapsedTime();
	if (m_settling)
	{
		float const settleTime = ClientEngineConfig::getScrollSettleTime();
		// Without a settle time there is no glide to compute: the formula would divide by 0.
		if (elapsed > settleTime || settleTime <= 0.0f)
		{
			land();
			return;
		}
		float const remaining = settleTime - elapsed;
		m_position = m_target - m_velocity * remaining * remaining / (2.0f * settleTime);
		return;
	}

	if (elapsed > cms_sampleInterval)
	{
		restart();
		m_velocity = cms_newSampleWeight * (m_position - m_lastSample) / elapsed + (1.0f - cms_newSampleWeight) * m_velocity;
		m_lastSample = m_position;
	}
}

void ScrollTracker::stop()
{
	m_settling = false;
	m_moving = false;
	m_lastSample = m_position;
	restart();
	m_velocity = 0.0f;
}

void ScrollTracker::jumpTo(int const value)
{
	stop();
	setPosition(value);
	stop();
}

void ScrollTracker::release(int const minimum, int const maximum, int const step)
{
	float const settleTime = ClientEngineConfig::getScrollSettleTime();
	// A constant deceleration from the current velocity to 0 covers v × T / 2 in T.
	float rest = m_position + m_velocity * std::max(settleTime, 0.0f) / 2.0f;
	rest = std::max(static_cast<float>(minimum), std::min(static_cast<float>(maximum), rest));
	// A step of 0 would divide by 0 and a negative one would snap away from the range.
	float const snap = static_cast<float>(std::max(step, 1));
	m_target = std::floor(rest / snap + 0.5f) * snap;

	if (settleTime <= 0.0f)
	{
		land();
		return;
	}

	m_velocity = (m_target - m_position) / (settleTime / 2.0f);
	restart();
	m_settling = true;
	if (m_target == m_position)
	{
		m_moving = false;
		return;
	}
	m_moving = true;
	update();
}

bool ScrollTracker::isMoving() const
{
	return m_moving;
}

bool ScrollTracker::isSettling() const
{
	return m_settling;
}

void ScrollTracker::restart()
{
	m_stopwatch.reset();
}

// The glide is over: at rest exactly on the target.
void ScrollTracker::land()
{
	m_position = m_target;
	m_lastSample = m_target;
	m_settling = false;
	m_moving = false;
	restart();
	m_velocity = 0.0f;
}
