/*
 * A zoom modifier. Each frame it reads the camera's horizontal field of view, mixes it with the
 * target according to the shared blend-phase timer, and sets the result back with the camera's own
 * aspect ratio.
 */
#include "shared/clientEffect/CameraFovModifier.h"

#include "shared/graphics/Camera.h"

CameraFovModifier::CameraFovModifier(float const targetFieldOfView, float const blendInTime, float const holdTime, float const blendOutTime) :
	m_targetFieldOfView(targetFieldOfView),
	m_phases(blendInTime, holdTime, blendOutTime)
{
}

CameraFovModifier::~CameraFovModifier() = default;

bool CameraFovModifier::alter(Camera & camera, CameraFlags &, std::shared_ptr<EventContextOwner> const &, float const elapsedSeconds)
{
	// Read before this modifier sets anything, so it is the field of view the camera arrived with
	// this frame.
	float const own = camera.getHorizontalFieldOfView();
	float blend = 0.0f;
	float fieldOfView = m_targetFieldOfView;
	switch (m_phases.advance(elapsedSeconds, blend))
	{
	case BlendPhases::S_blendIn:
		// Example: own 1.0, target 0.5 and blend 0.25 give 1.0 + 0.25 × (0.5 − 1.0) = 0.875.
		fieldOfView = own + blend * (m_targetFieldOfView - own);
		break;
	case BlendPhases::S_hold:
		break;
	case BlendPhases::S_blendOut:
		// The mirror of blending in: a blend of 0 gives the target and a blend of 1 gives the
		// camera's own field of view.
		fieldOfView = m_targetFieldOfView + blend * (own - m_targetFieldOfView);
		break;
	}
	camera.setFieldOfView(fieldOfView, camera.getAspectRatio());
	// The frame that finishes the blend-out has already set the full own value before it answers
	// false.
	return !m_phases.isFinished();
}

int CameraFovModifier::getPhase() const
{
	return m_phases.getPhase();
}
