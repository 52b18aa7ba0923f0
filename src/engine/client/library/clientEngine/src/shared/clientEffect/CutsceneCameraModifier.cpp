/*
 * Plays a cutscene by adding each frame's time and comparing the sum with the cutscene's duration.
 * It fires the start event once and the stop event when the sum reaches the duration, and it
 * leaves the camera and flags untouched.
 */
#include "shared/clientEffect/CutsceneCameraModifier.h"

#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"

CutsceneCameraModifier::CutsceneCameraModifier(std::shared_ptr<Cutscene const> const & cutscene) :
	m_cutscene(cutscene),
	m_firstUpdate(true),
	m_elapsed(0.0f)
{
}

CutsceneCameraModifier::~CutsceneCameraModifier() = default;

// Without a cutscene there is nothing to start or stop.
bool CutsceneCameraModifier::alter(Camera &, CameraFlags &, std::shared_ptr<EventContextOwner> const & owner, float const elapsedSeconds)
{
	if (!m_cutscene)
		return false;
	if (m_firstUpdate)
	{
		m_firstUpdate = false;
		if (owner)
			CutsceneStartEvent::fire(*owner, m_cutscene);
	}
	m_elapsed += elapsedSeconds;
	// With a duration of 0, the first call fires start and stop together. With 2 seconds and
	// frames of 0.5, the fourth call reaches 2.0 and returns false.
	if (m_elapsed < m_cutscene->getDuration())
		return true;
	if (owner)
		CutsceneStopEvent::fire(*owner, *m_cutscene);
	return false;
}

std::shared_ptr<Cutscene const> const & CutsceneCameraModifier::getCutscene() const
{
	return m_cutscene;
}
