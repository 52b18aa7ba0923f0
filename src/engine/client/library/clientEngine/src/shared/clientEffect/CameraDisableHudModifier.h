#ifndef INCLUDED_CameraDisableHudModifier_H
#define INCLUDED_CameraDisableHudModifier_H

#include "shared/clientEffect/CameraFlags.h"
#include "shared/clientEffect/CameraModifier.h"

// Raises its camera flags in every frame up to and including the one in which its duration
// runs out, then goes.
class CameraDisableHudModifier : public CameraModifier
{
public:
	CameraDisableHudModifier(CameraFlags const & flags, float duration);
	~CameraDisableHudModifier() override;

	bool alter(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds) override;

private:
	CameraFlags const m_flags;
	float const m_duration;
	float m_elapsed;
};

#endif
