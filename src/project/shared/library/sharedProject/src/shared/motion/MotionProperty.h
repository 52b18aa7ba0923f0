#ifndef INCLUDED_MotionProperty_H
#define INCLUDED_MotionProperty_H

#include "shared/motion/MotionEvents.h"

#include "shared/core/Types.h"
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"
#include "shared/property/Property.h"

#include <memory>

class Collision;
class MotionPropertyTemplate;

// Moves its owner over the ground plane (x, z; a position written from a ground point has
// height 0). It walks a path of ground points at its speed, turning toward the next point at
// its turn rate (and slowing down while a large turn remains, by the shared configuration's
// turn slow-down), lets pushes (external velocity) slide the owner and fade, runs charges
// along a path at a speed of their own, keeps moves inside the zone's collision and answers
// what others ask of the owner's motion. Nothing here decides where to go: every order comes
// as an event on the owner's context (see MotionEvents.h and CollisionEvents.h), and the
// property is altered every frame, where a child object never moves.
//
// Passed points leave the front of the path; the destination, its last point, stays. Once
// the owner is in the world the path holds its position at least, and a path given empty
// makes the owner's position the destination. The animation-state modifiers "noinput"
// (paths from outside are ignored), "nomove", "norotate" and "novelocity" (pushes are
// dropped) gate the motion. Orders that carry a value that is not finite change nothing.
//
// The hooks below do nothing here; the client's subclass walks the owner to an override
// transform (a hardpoint of another object) through them.
class MotionProperty : public Property
{
public:
	// The CRC-32C of "MotionProperty", under which Object::getProperty finds it.
	static uint32 getClassPropertyId();

	MotionProperty(Object & owner, std::shared_ptr<MotionPropertyTemplate const> const & motionTemplate);
	~MotionProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// The path becomes the owner's position, facing one unit ahead; the push stops.
	void addedToWorld() override;
	// Always 0: altered again next frame.
	float alter(float elapsedSeconds) override;
	// The speed multiplier, then the turn-rate multiplier, each a message float. A block
	// shorter than its fields changes nothing (the reader warns).
	void packBaselines(MessageWriter & writer) override;
	void unpackBaselines(MessageReader & reader) override;

	// Ignored while an override is set; otherwise the path (an empty one too) and the point
	// to face at its end replace the current ones, and an owner that cannot reach the path's
	// first point in a straight line through the collision is placed on it.
	void setMotionPath(MotionPath const & path, Vector2d const & facingPoint);

	MotionPath const & getMotionPath() const;
	// The push, in units per second.
	Vector const & getExternalVelocity() const;
	// True while the last alter walked the owner along its path or to its override.
	bool isMoving() const;
	bool isCharging() const;
	// The charge's speed while charging, else the template's by the multiplier (and, while
	// walking to an override, by its factor).
	float getSpeed() const;
	// Radians per second.
	float getTurnRate() const;
	float getCollisionRadius() const;
	float getSpeedMultiplier() const;
	float getTurnRateMultiplier() const;

protected:
	// The hooks, for the client's subclass; nothing here.
	virtual Transform const & getOverrideTransform() const;
	virtual void endOverride(bool reached);
	// 0 none, 1 walk to the override transform, any other value stand on it.
	virtual int32 getOverrideMode() const;
	virtual float getOverrideSpeedFactor() const;
	virtual void onMotionPathSet(MotionPath const & path);
	// True when the owner should face the point written to facingTarget.
	virtual bool getFacingTarget(Vector & facingTarget) const;
	virtual void onCollisionChanging(std::shared_ptr<Collision> const & collision);
	virtual void onCollisionChanged();
	virtual void onExternalVelocityAdded(Vector const & externalVelocity, Vector const & externalFacingDirection);

	// The zone's collision of the last "SetCollisionEvent"; empty for none.
	std::shared_ptr<Collision const> const & getCollision() const;

private:
	void onAddExternalVelocity(Vector const & velocity, Vector const & facingDirection);
	void onFreeze(Vector2d const & position, Vector2d const & facingPoint);
	void onSetCollision(std::shared_ptr<Collision> const & collision);
	void onSetExternalVelocity(Vector const & velocity);
	void onSetMotionPath(MotionPath const & path, Vector2d const & facingPoint);
	void onSetSpeedMultiplier(float multiplier);
	void onSetTurnRateMultiplier(float multiplier);
	void onStartCharge(MotionPath const & path, Vector2d const & facingPoint, float chargeSpeed);
	float answerCollisionRadius();
	Vector2d answerDestination();
	Vector answerLinearVelocity();
	Vector answerMovementVelocity();
	float answerSpeed();
	bool answerCharging();

	bool hasModifier(uint32 modifierId) const;
	float getTurnFactor(float remainingTurn) const;
	void alterByVelocity(float elapsedSeconds);
	void alterAlongPath(float elapsedSeconds);
	// Walks from the start along the path by the distance, dropping the points passed.
	Vector2d advance(Vector2d const & start, float distance);

	MotionPropertyTemplate const & m_template;
	Vector m_facingPoint;
	Vector m_externalVelocity;
	Vector m_externalFacingDirection;
	float m_chargeSpeed;
	bool m_moving;
	std::shared_ptr<Collision const> m_collision;
	MotionPath m_motionPath;
	float m_speedMultiplier;
	float m_turnRateMultiplier;
};

#endif
