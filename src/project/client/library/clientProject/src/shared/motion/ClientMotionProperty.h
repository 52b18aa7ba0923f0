#ifndef INCLUDED_ClientMotionProperty_H
#define INCLUDED_ClientMotionProperty_H

#include "shared/motion/MotionProperty.h"

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/time/Timer.h"

#include <memory>

class ClientMotionPropertyTemplate;

// The client's motion property: the game library's walking, and on top of it three things.
//
// The zone server's move-to ("ClientMoveToEvent", from "MoveTo"): the object walks to a
// destination (a hardpoint of a target object, refreshed while it moves; a hardpoint of the
// world, looked up once; or the message's transform), at its speed times the move-to's factor,
// facing one unit beyond the destination along its forward axis. On arrival it stands on the
// destination exactly and plays the arrival effects (its own with the target as context, and
// the target's); with a hold time it then rides the destination (a moving target carries it)
// until the hold ends and it lands on the ground: on the target's side of a wall when the
// target's point cannot reach it through the zone's collision. A new "MoveTo", "nomove",
// "norotate" or a charge ends the move-to without effects; a "MoveTo" without a hardpoint
// name, or with a destination that is not finite, only ends it.
//
// Facing: an idle object turns toward its ability target while that target stands within its
// primary ability's range (squared distance below range² + 1).
//
// The server's debug motion (the "DebugMotion" message) is kept and drawn, while the switch
// for tests is on, as the server's frame, the object's frame and the path with its indices.
class ClientMotionProperty : public MotionProperty
{
public:
	typedef MotionPath Path;

	// Off by default; no configuration key sets it.
	static void setDebugDrawing(bool on);

	ClientMotionProperty(Object & owner, std::shared_ptr<ClientMotionPropertyTemplate const> const & motionTemplate);
	~ClientMotionProperty() override;

	// Lands a hold that has run out, then walks as the game library's property does.
	float alter(float elapsedSeconds) override;

	// The "DebugMotion" handler's: the server's transform of the object and its path (the
	// identity and none until the first).
	void setServerDebugMotion(Transform const & transform, Path const & path);
	Transform const & getServerDebugTransform() const;
	Path const & getServerDebugPath() const;

	// The move-to's hooks of the game library's property, public for the tests' eyes.
	// The destination, from the target's hardpoint while the target has it.
	Transform const & getOverrideTransform() const override;
	// Arrived: the hold starts (when there is one) and the arrival effects play.
	void endOverride(bool arrived) override;
	// 0 no move-to, 1 walking to the destination, 2 holding on it.
	int32 getOverrideMode() const override;
	float getOverrideSpeedFactor() const override;
	// The ability target's position while it is within range.
	bool getFacingTarget(Vector & facingTarget) const override;

private:
	void onClientMoveTo(int32 targetId, CrcString const & hardpointName, Transform const & destination, float speedFactor, int32 arrivalEffectId, int32 targetArrivalEffectId, float holdSeconds);
	std::shared_ptr<Object> findTarget() const;
	void land();
	void drawDebugMotion() const;

	// Made by the first debug motion: most objects never get one, and a path is not small.
	struct DebugMotion
	{
		Transform transform;
		Path path;
	};

	std::unique_ptr<DebugMotion> m_debugMotion;
	float m_moveToSpeedFactor;
	uint32 m_moveToTargetId;
	CrcString m_moveToHardpoint;
	int32 m_moveToState;
	// Refreshed from the target's hardpoint whenever it is asked for.
	mutable Transform m_moveToTransform;
	uint32 m_arrivalEffectId;
	uint32 m_targetArrivalEffectId;
	Timer m_holdTimer;
};

#endif
