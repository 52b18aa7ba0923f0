#ifndef INCLUDED_CameraTransformModifier_H
#define INCLUDED_CameraTransformModifier_H

#include "shared/clientEffect/CameraModifier.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

class Object;

// Moves the camera to a scripted place: a transform in an anchor object's space (in the
// world without an anchor), turned to face a point in a look-at object's space when there is
// one. The camera's own transform blends towards that place, holds it and blends back, with
// the timing of the zoom; each frame starts from where the camera is then.
class CameraTransformModifier : public CameraModifier
{
public:
	// The objects may be empty; times in seconds.
	CameraTransformModifier(std::shared_ptr<Object> const & anchor, Transform const & transform, std::shared_ptr<Object> const & lookAt, Vector const & lookAtOffset, float blendInTime, float holdTime, float blendOutTime);
	~CameraTransformModifier() override;

	bool alter(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds) override;

	// Where the camera goes this frame, before blending.
	Transform getTargetTransform() const;
	int getPhase() const;

private:
	std::shared_ptr<Object> const m_anchor;
	Transform const m_transform;
	std::shared_ptr<Object> const m_lookAt;
	Vector const m_lookAtOffset;
	BlendPhases m_phases;
};

#endif
