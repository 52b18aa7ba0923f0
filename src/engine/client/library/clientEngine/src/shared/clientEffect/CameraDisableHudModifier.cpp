/*
 * Adds a fixed set of camera flags to each frame's record and counts its own elapsed time until
 * the duration is spent.
 */
#include "shared/clientEffect/CameraDisableHudModifier.h"

CameraDisableHudModifier::CameraDisableHudModifier(CameraFlags const & flags, float const duration) :
	m_flags(flags),
	m_duration(duration),
	m_elapsed(0.0f)
{
}

CameraDisableHudModifier::~CameraDisableHudModifier() = default;

bool CameraDisableHudModifier::alter(Camera &, CameraFlags & flags, std::shared_ptr<EventContextOwner> const &, float const elapsedSeconds)
{
	flags.merge(m_flags);
	m_elapsed += elapsedSeconds;
	// With a duration of 2 and frames of 1 second, the time reaches 1 and then 2, giving true and
	// then false, so the flags are raised in both frames.
	return m_elapsed < m_duration;
}
