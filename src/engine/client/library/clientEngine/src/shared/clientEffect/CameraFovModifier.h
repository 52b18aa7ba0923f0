#ifndef INCLUDED_CameraFovModifier_H
#define INCLUDED_CameraFovModifier_H

#include "shared/clientEffect/CameraModifier.h"

// Zooms: blends the camera's field of view to a target, holds it, and blends back. Each
// frame starts from whatever field of view the camera has then (the game's camera sets its
// own every frame), so blending in moves from it towards the target and blending out from
// the target back to it. The aspect ratio stays.
class CameraFovModifier : public CameraModifier
{
public:
	// Radians; seconds.
	CameraFovModifier(float targetFieldOfView, float blendInTime, float holdTime, float blendOutTime);
	~CameraFovModifier() override;

	bool alter(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds) override;

	int getPhase() const;

private:
	float const m_targetFieldOfView;
	BlendPhases m_phases;
};

#endif
