#ifndef INCLUDED_CutsceneCameraModifier_H
#define INCLUDED_CutsceneCameraModifier_H

#include "shared/clientEffect/CameraModifier.h"

class Cutscene;

// Runs a cutscene in the game: fires "CutsceneStartEvent" on the owner at its first frame and
// "CutsceneStopEvent" in the frame in which the cutscene's duration has passed, then goes.
// Without an owner it fires nothing but ends all the same.
class CutsceneCameraModifier : public CameraModifier
{
public:
	explicit CutsceneCameraModifier(std::shared_ptr<Cutscene const> const & cutscene);
	~CutsceneCameraModifier() override;

	bool alter(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds) override;

	std::shared_ptr<Cutscene const> const & getCutscene() const;

private:
	std::shared_ptr<Cutscene const> const m_cutscene;
	bool m_firstUpdate;
	float m_elapsed;
};

#endif
