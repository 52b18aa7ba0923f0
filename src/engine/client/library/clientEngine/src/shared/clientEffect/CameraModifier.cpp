/*
 * Runs a list of camera modifiers once per frame, dropping empty entries and those that report
 * they are done. It also supplies the three-phase timer that zoom and transform modifiers advance
 * to learn their stage and how far through it they are.
 */
#include "shared/clientEffect/CameraModifier.h"

#include <algorithm>

namespace CameraModifierNamespace
{
	// Share of a blend, clamped at 1. A time of zero or less gives 1 at once. For example, timer
	// 0.3 and time 1.2 give 0.25.
	float getCameraBlend(float const timer, float const time)
	{
		return time > 0.0f ? std::min(timer / time, 1.0f) : 1.0f;
	}
}

using namespace CameraModifierNamespace;

// Indices, not iterators: an event a modifier fires may add to the list.
void CameraModifier::alterList(List & modifiers, Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float const elapsedSeconds)
{
	for (size_t index = 0; index < modifiers.size();)
	{
		// The local copy keeps the modifier alive even if its own alter erases entries from the
		// list or makes it reallocate.
		std::shared_ptr<CameraModifier> const modifier = modifiers[index];
		// Null entries are erased as well. After an erase the index stays put, so the entry that
		// moved into this slot is checked next.
		if (modifier && modifier->alter(camera, flags, owner, elapsedSeconds))
			++index;
		else
			modifiers.erase(modifiers.begin() + static_cast<std::ptrdiff_t>(index));
	}
}

CameraModifier::~CameraModifier() = default;

// ======================================================================

CameraModifier::BlendPhases::BlendPhases(float const blendInTime, float const holdTime, float const blendOutTime) :
	m_blendInTime(blendInTime),
	m_holdTime(holdTime),
	m_blendOutTime(blendOutTime),
	m_phase(0),
	m_timer(0.0f)
{
}

CameraModifier::BlendPhases::Stage CameraModifier::BlendPhases::advance(float const elapsedSeconds, float & blend)
{
	switch (m_phase)
	{
	// Phase 0 falls into phase 1 so that its first frame blends from time 0 rather than from the
	// first frame's elapsed time.
	case 0:
	case 1:
		// The first frame blends from time 0.
		if (m_phase == 1)
			m_timer += elapsedSeconds;
		m_phase = 1;
		blend = getCameraBlend(m_timer, m_blendInTime);
		// Example with a blend-in of 1 and frames of 0.4: the timer goes 0, 0.4, 0.8, 1.2, and the
		// last frame moves to holding with 0.2 carried over. A blend-in of 0 gives blend 1 and
		// starts holding on the first frame.
		if (m_timer >= m_blendInTime)
		{
			m_phase = 2;
			m_timer -= m_blendInTime;
		}
		return S_blendIn;
	case 2:
		m_timer += elapsedSeconds;
		// The leftover over the hold time carries into the blend-out, just as the blend-in's
		// leftover carried into the hold.
		if (m_timer >= m_holdTime)
		{
			m_phase = 3;
			m_timer -= m_holdTime;
		}
		blend = 1.0f;
		return S_hold;
	// Phase 3 keeps counting past the blend-out time; the blend stays clamped at 1 and isFinished
	// decides the end.
	default:
		m_timer += elapsedSeconds;
		blend = getCameraBlend(m_timer, m_blendOutTime);
		return S_blendOut;
	}
}

bool CameraModifier::BlendPhases::isFinished() const
{
	// Asked after advance. A hold frame whose leftover already covers the blend-out time (for
	// example a blend-out of 0) finishes without any blend-out frame.
	return m_phase == 3 && m_timer >= m_blendOutTime;
}

int CameraModifier::BlendPhases::getPhase() const
{
	return m_phase;
}
