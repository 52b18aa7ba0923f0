/*
 * Moves the camera to a scripted placement. Each frame it recomputes the target from the anchor
 * and look-at objects, so the target follows them as they move. It then blends the camera's
 * current transform towards that target, holds it, or blends back, using the shared three-phase
 * timer.
 */
#include "shared/clientEffect/CameraTransformModifier.h"

#include "shared/graphics/Camera.h"

#include "shared/object/Object.h"

CameraTransformModifier::CameraTransformModifier(std::shared_ptr<Object> const & anchor, Transform const & transform, std::shared_ptr<Object> const & lookAt, Vector const & lookAtOffset, float const blendInTime, float const holdTime, float const blendOutTime) :
	m_anchor(anchor),
	m_transform(transform),
	m_lookAt(lookAt),
	m_lookAtOffset(lookAtOffset),
	m_phases(blendInTime, holdTime, blendOutTime)
{
}

CameraTransformModifier::~CameraTransformModifier() = default;

Transform CameraTransformModifier::getTargetTransform() const
{
	// With an anchor, the offset is taken in the anchor's space and moved into the world; without
	// one, the offset is itself the world placement.
	Transform target = m_anchor ? m_anchor->getTransform_o2w().multiply(m_transform) : m_transform;
	if (m_lookAt)
	{
		// The look-at point is taken to the world through the look-at object and then into the
		// target's local space, so its angles are relative to where the camera will sit.
		Vector const lookAt_l = target.rotateTranslate_p2l(m_lookAt->rotateTranslate_o2w(m_lookAtOffset));
		// Yaw first, then pitch in the yawed frame, so the camera turns towards the point and then
		// tilts up or down to it.
		target.yaw_l(lookAt_l.theta());
		target.pitch_l(lookAt_l.phi());
	}
	return target;
}

bool CameraTransformModifier::alter(Camera & camera, CameraFlags &, std::shared_ptr<EventContextOwner> const &, float const elapsedSeconds)
{
	// The camera's transform as it arrives this frame, read before this modifier changes it.
	Transform const current = camera.getTransform_o2p();
	Transform const target = getTargetTransform();
	float blend = 0.0f;
	switch (m_phases.advance(elapsedSeconds, blend))
	{
	case BlendPhases::S_blendIn:
		// A blend of 0 leaves the camera where it is; a blend of 1 puts it at the target.
		camera.setTransform_o2p(current.interpolate(target, blend));
		break;
	case BlendPhases::S_hold:
		camera.setTransform_o2p(target);
		break;
	case BlendPhases::S_blendOut:
		// Reversed ends: a blend of 0 is the target and a blend of 1 is the camera's own
		// transform.
		camera.setTransform_o2p(target.interpolate(current, blend));
		break;
	}
	return !m_phases.isFinished();
}

int CameraTransformModifier::getPhase() const
{
	return m_phases.getPhase();
}
