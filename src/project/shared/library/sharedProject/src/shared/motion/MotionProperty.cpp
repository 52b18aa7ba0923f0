/*
 * Implements the motion property. The constructor subscribes handlers and answerers on the owner's
 * events, and the destructor unsubscribes the same set. The handlers check that values are finite,
 * then store the path, push, multipliers, collision and charge speed. On each alter, the property
 * either slides the owner by its push (alterByVelocity) or walks it along the path
 * (alterAlongPath); both write the owner's transform, and advance drops the path points it passes.
 * The answerers read the same state, so they reflect the last alter and the last orders. The
 * virtual override hooks are read on every path step and default to no override.
 */
#include "shared/motion/MotionProperty.h"

#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/motion/MotionPropertyTemplate.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/Crc.h"
#include "shared/core/ErrorReporter.h"
#include "shared/math/Math.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/GetLinearVelocityQuery.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"

#include <algorithm>
#include <cmath>

namespace MotionPropertyNamespace
{
	char const * const cs_motionPropertyName = "MotionProperty";
	// Computed from the name when statics are initialized. getClassPropertyId and getPropertyId
	// both return it and isPropertyId compares against it, so lookup by class and by instance
	// agree.
	uint32 const cs_motionPropertyId = Crc::calculate(cs_motionPropertyName);

	// Modifier ids, compared with what HasAnimationStateModifierQuery answers in hasModifier.
	uint32 const cs_noInput = Crc::calculate("noinput");
	uint32 const cs_noMove = Crc::calculate("nomove");
	uint32 const cs_noRotate = Crc::calculate("norotate");
	uint32 const cs_noVelocity = Crc::calculate("novelocity");

	// A push loses this much speed (units per second) every second.
	float const cs_pushFadeRate = 10.0f;
	// Below this horizontal speed a push is over.
	float const cs_pushStopSpeed = 0.001f;
	// Squared: closer than 0.1 units to its destination an object has arrived; a push that
	// moves it less than that in a frame does not turn it.
	float const cs_arrivedDistanceSquared = 0.01f;
	// At rest, a turn smaller than this (radians) is not made, and a running charge ends instead.
	float const cs_smallTurn = 0.01f;
	// A facing point closer than this is treated as lying on the owner, so the direction of a
	// near-zero vector is never used and the heading is kept.
	float const cs_facingDistanceSquared = 1.0e-7f;

	bool isFinite(float const value)
	{
		return std::isfinite(value);
	}

	bool isFinite(Vector const & value)
	{
		return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
	}

	bool isFinite(Vector2d const & value)
	{
		return std::isfinite(value.x) && std::isfinite(value.y);
	}

	bool isFinite(MotionPath const & path)
	{
		// An empty path counts as finite, because all_of over an empty range is true.
		return std::all_of(path.begin(), path.end(), [](Vector2d const & point) { return isFinite(point); });
	}

	// The zone server's values reach the property unchecked: one that is not finite would
	// make every later position NaN, so the order is dropped.
	template <typename... Values>
	bool acceptFinite(Object const & owner, char const * const eventName, Values const &... values)
	{
		// Tests each value in order and stops at the first one that is not finite; the warning
		// names the event and the owner's template.
		bool const finite = (isFinite(values) && ...);
		WARNING(!finite, ("MotionProperty: %s for %s carries a value that is not finite; ignored", eventName, owner.getObjectTemplateName().getString()));
		return finite;
	}

	float limitTurn(float const turn, float const maximumTurn)
	{
		// Clamps to the range from minus maximumTurn to maximumTurn. For example, a wanted turn of
		// 1.2 with a turn rate of 3 per second over 0.1 s gives 0.3.
		return std::min(std::max(turn, -maximumTurn), maximumTurn);
	}

	// Upright at the position, turned about the vertical axis by the heading.
	Transform makeHeadingTransform(Vector const & position, float const heading)
	{
		Transform transform(position);
		transform.yaw_l(heading);
		return transform;
	}

	Vector onGround(Vector2d const & point)
	{
		// The height is always 0, so any height of the owner is dropped: (3, 7) becomes (3, 0, 7).
		return Vector(point.x, 0.0f, point.y);
	}

	Vector2d groundPoint(Vector const & position)
	{
		// x stays x, and z becomes the 2-d y.
		return Vector2d(position.x, position.z);
	}
}

using namespace MotionPropertyNamespace;

// ======================================================================

uint32 MotionProperty::getClassPropertyId()
{
	return cs_motionPropertyId;
}

MotionProperty::MotionProperty(Object & owner, std::shared_ptr<MotionPropertyTemplate const> const & motionTemplate) :
	Property(owner, motionTemplate),
	m_template(*motionTemplate),
	m_facingPoint(),
	m_externalVelocity(),
	m_externalFacingDirection(),
	m_chargeSpeed(0.0f),
	m_moving(false),
	m_collision(),
	m_motionPath(),
	m_speedMultiplier(1.0f),
	m_turnRateMultiplier(1.0f)
{
	// Every subscription here has a matching unsubscribe with the same handler in the destructor.
	// A new one must be added to both, or the event would call into a destroyed property.
	AddExternalVelocityEvent::get().subscribe(owner, this, &MotionProperty::onAddExternalVelocity);
	FreezeEvent::get().subscribe(owner, this, &MotionProperty::onFreeze);
	SetCollisionEvent::get().subscribe(owner, this, &MotionProperty::onSetCollision);
	SetExternalVelocityEvent::get().subscribe(owner, this, &MotionProperty::onSetExternalVelocity);
	SetMotionPathEvent::get().subscribe(owner, this, &MotionProperty::onSetMotionPath);
	SetSpeedMultiplierEvent::get().subscribe(owner, this, &MotionProperty::onSetSpeedMultiplier);
	SetTurnRateMultiplierEvent::get().subscribe(owner, this, &MotionProperty::onSetTurnRateMultiplier);
	GetCollisionRadiusQuery::get().subscribe(owner, this, &MotionProperty::answerCollisionRadius);
	GetDestinationQuery::get().subscribe(owner, this, &MotionProperty::answerDestination);
	GetLinearVelocityQuery::get().subscribe(owner, this, &MotionProperty::answerLinearVelocity);
	ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().subscribe(owner, this, &MotionProperty::answerMovementVelocity);
	GetSpeedQuery::get().subscribe(owner, this, &MotionProperty::answerSpeed);
	IsChargingQuery::get().subscribe(owner, this, &MotionProperty::answerCharging);
	subscribeToBaselines();
	StartChargeEvent::get().subscribe(owner, this, &MotionProperty::onStartCharge);
}

MotionProperty::~MotionProperty()
{
	Object & owner = getOwner();
	AddExternalVelocityEvent::get().unsubscribe(owner, this, &MotionProperty::onAddExternalVelocity);
	FreezeEvent::get().unsubscribe(owner, this, &MotionProperty::onFreeze);
	SetCollisionEvent::get().unsubscribe(owner, this, &MotionProperty::onSetCollision);
	SetExternalVelocityEvent::get().unsubscribe(owner, this, &MotionProperty::onSetExternalVelocity);
	SetMotionPathEvent::get().unsubscribe(owner, this, &MotionProperty::onSetMotionPath);
	SetSpeedMultiplierEvent::get().unsubscribe(owner, this, &MotionProperty::onSetSpeedMultiplier);
	SetTurnRateMultiplierEvent::get().unsubscribe(owner, this, &MotionProperty::onSetTurnRateMultiplier);
	GetCollisionRadiusQuery::get().unsubscribe(owner, this, &MotionProperty::answerCollisionRadius);
	GetDestinationQuery::get().unsubscribe(owner, this, &MotionProperty::answerDestination);
	GetLinearVelocityQuery::get().unsubscribe(owner, this, &MotionProperty::answerLinearVelocity);
	ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().unsubscribe(owner, this, &MotionProperty::answerMovementVelocity);
	GetSpeedQuery::get().unsubscribe(owner, this, &MotionProperty::answerSpeed);
	IsChargingQuery::get().unsubscribe(owner, this, &MotionProperty::answerCharging);
	unsubscribeFromBaselines();
	StartChargeEvent::get().unsubscribe(owner, this, &MotionProperty::onStartCharge);
}

uint32 MotionProperty::getPropertyId() const
{
	return cs_motionPropertyId;
}

char const * MotionProperty::getPropertyName() const
{
	return cs_motionPropertyName;
}

bool MotionProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_motionPropertyId;
}

bool MotionProperty::needsAlter() const
{
	// Always true, so alter runs every frame even while the owner stands still.
	return true;
}

void MotionProperty::addedToWorld()
{
	Property::addedToWorld();
	Object const & owner = getOwner();
	Vector const position = owner.getPosition_w();
	// One unit along the owner's forward axis, so a standing owner keeps its heading instead of
	// turning.
	m_facingPoint = position + owner.getObjectFrameK_w();
	m_externalVelocity = Vector::zero;
	m_motionPath.clear();
	// Its one point is the owner's own position, so the next alterAlongPath finds it arrived and
	// does not move it.
	m_motionPath.push_back(groundPoint(position));
	m_moving = false;
}

float MotionProperty::alter(float const elapsedSeconds)
{
	// Returning before either branch leaves a child object's transform, path and push untouched.
	if (getOwner().isChildObject())
		return 0.0f;
	// A push takes over from the path only while no charge runs. A charging owner keeps walking
	// its path, and the stored push is neither applied nor faded until the charge ends.
	if (m_chargeSpeed <= 0.0f && m_externalVelocity != Vector::zero)
		alterByVelocity(elapsedSeconds);
	else
		alterAlongPath(elapsedSeconds);
	return 0.0f;
}

void MotionProperty::packBaselines(MessageWriter & writer)
{
	// The order must match unpackBaselines: speed first, then turn rate.
	writer << m_speedMultiplier << m_turnRateMultiplier;
}

void MotionProperty::unpackBaselines(MessageReader & reader)
{
	float speedMultiplier = 0.0f;
	float turnRateMultiplier = 0.0f;
	reader >> speedMultiplier >> turnRateMultiplier;
	// A block shorter than its fields changes nothing (the reader has warned): its zeros would
	// leave the object unable to move or turn.
	if (reader.hasFailed())
		return;
	// Both values change together or neither does.
	if (acceptFinite(getOwner(), "UnpackBaselinesEvent", speedMultiplier, turnRateMultiplier))
	{
		m_speedMultiplier = speedMultiplier;
		m_turnRateMultiplier = turnRateMultiplier;
	}
}

// ======================================================================

void MotionProperty::setMotionPath(MotionPath const & path, Vector2d const & facingPoint)
{
	// Any nonzero mode, walking or standing, refuses both the path and the facing point.
	if (getOverrideMode() != 0)
		return;
	// The hook sees only non-empty paths, and sees each one before it replaces the current path.
	if (!path.empty())
		onMotionPathSet(path);
	m_motionPath = path;
	// alterAlongPath faces this point only once at most one path point is left.
	m_facingPoint = onGround(facingPoint);

	// With no collision or an empty path there is nothing to check, and the owner stays where it
	// is.
	if (m_motionPath.empty() || !m_collision)
		return;
	// A path that cannot be entered in a straight line is entered at its first point.
	Vector2d const first = m_motionPath.front();
	Vector2d resolved;
	// Only the success flag is used. The resolved point is discarded, so the owner is moved only
	// when the straight line is blocked.
	if (!CollisionResolution::resolvePosition(*m_collision, groundPoint(getOwner().getPosition_w()), first, resolved, getCollisionRadius()))
		getOwner().setPosition_p(onGround(first));
}

MotionPath const & MotionProperty::getMotionPath() const
{
	return m_motionPath;
}

Vector const & MotionProperty::getExternalVelocity() const
{
	return m_externalVelocity;
}

bool MotionProperty::isMoving() const
{
	return m_moving;
}

bool MotionProperty::isCharging() const
{
	return m_chargeSpeed > 0.0f;
}

float MotionProperty::getSpeed() const
{
	// A charge ignores the multiplier and any override factor. With a template speed of 5 and a
	// multiplier of 2, a charge at 12 gives 12; without the charge the speed is 10.
	if (m_chargeSpeed > 0.0f)
		return m_chargeSpeed;
	float const speed = m_template.getSpeed() * m_speedMultiplier;
	// Applied in mode 1 only: for example, 10 with a factor of 0.5 gives 5.
	return getOverrideMode() == 1 ? speed * getOverrideSpeedFactor() : speed;
}

float MotionProperty::getTurnRate() const
{
	return m_template.getTurnRate() * m_turnRateMultiplier;
}

float MotionProperty::getCollisionRadius() const
{
	return m_template.getCollisionRadius();
}

float MotionProperty::getSpeedMultiplier() const
{
	return m_speedMultiplier;
}

float MotionProperty::getTurnRateMultiplier() const
{
	return m_turnRateMultiplier;
}

// ======================================================================

Transform const & MotionProperty::getOverrideTransform() const
{
	return Transform::identity;
}

void MotionProperty::endOverride(bool)
{
}

int32 MotionProperty::getOverrideMode() const
{
	// Returns 0 here, so setMotionPath never refuses and alterAlongPath never takes an override
	// branch unless a subclass answers otherwise.
	return 0;
}

float MotionProperty::getOverrideSpeedFactor() const
{
	return 1.0f;
}

void MotionProperty::onMotionPathSet(MotionPath const &)
{
}

// False here, so the facing falls back to the next path point or the stored facing point.
bool MotionProperty::getFacingTarget(Vector &) const
{
	return false;
}

void MotionProperty::onCollisionChanging(std::shared_ptr<Collision> const &)
{
}

void MotionProperty::onCollisionChanged()
{
}

void MotionProperty::onExternalVelocityAdded(Vector const &, Vector const &)
{
}

std::shared_ptr<Collision const> const & MotionProperty::getCollision() const
{
	return m_collision;
}

// ======================================================================

void MotionProperty::onAddExternalVelocity(Vector const & velocity, Vector const & facingDirection)
{
	if (!acceptFinite(getOwner(), "AddExternalVelocityEvent", velocity, facingDirection))
		return;
	// Adds to any push already running: two pushes of (3, 0, 0) give (6, 0, 0), which then fades
	// as one. The facing direction is replaced, not added.
	m_externalVelocity += velocity;
	m_externalFacingDirection = facingDirection;
	// The hook receives the summed push, not just the added part.
	onExternalVelocityAdded(m_externalVelocity, m_externalFacingDirection);
}

// Also under "noinput": the server's freeze always holds.
void MotionProperty::onFreeze(Vector2d const & position, Vector2d const & facingPoint)
{
	if (acceptFinite(getOwner(), "FreezeEvent", position, facingPoint))
		setMotionPath(MotionPath(1, position), facingPoint);
}

void MotionProperty::onSetCollision(std::shared_ptr<Collision> const & collision)
{
	// The hook runs while m_collision still holds the old collision, so a subclass can see both.
	onCollisionChanging(collision);
	m_collision = collision;
	onCollisionChanged();
}

void MotionProperty::onSetExternalVelocity(Vector const & velocity)
{
	if (acceptFinite(getOwner(), "SetExternalVelocityEvent", velocity))
		m_externalVelocity = velocity;
}

void MotionProperty::onSetMotionPath(MotionPath const & path, Vector2d const & facingPoint)
{
	// Checked before finiteness, so a refused path is never warned about.
	if (hasModifier(cs_noInput))
		return;
	if (acceptFinite(getOwner(), "SetMotionPathEvent", path, facingPoint))
		setMotionPath(path, facingPoint);
}

void MotionProperty::onSetSpeedMultiplier(float const multiplier)
{
	if (acceptFinite(getOwner(), "SetSpeedMultiplierEvent", multiplier))
		m_speedMultiplier = multiplier;
}

void MotionProperty::onSetTurnRateMultiplier(float const multiplier)
{
	if (acceptFinite(getOwner(), "SetTurnRateMultiplierEvent", multiplier))
		m_turnRateMultiplier = multiplier;
}

// The charge runs even when an override refuses its path.
void MotionProperty::onStartCharge(MotionPath const & path, Vector2d const & facingPoint, float const chargeSpeed)
{
	if (!acceptFinite(getOwner(), "StartChargeEvent", path, facingPoint, chargeSpeed))
		return;
	// The path comes first, then the speed; getSpeed uses the charge speed from the next call on.
	// A speed of 0 or less is stored but does not count as charging.
	setMotionPath(path, facingPoint);
	m_chargeSpeed = chargeSpeed;
}

// The one answerer on the object, so the property answers with its template's radius.
float MotionProperty::answerCollisionRadius()
{
	return getCollisionRadius();
}

Vector2d MotionProperty::answerDestination()
{
	// While stopped or with an empty path, the owner's current ground position is the destination.
	if (m_moving && !m_motionPath.empty())
		return m_motionPath.back();
	return groundPoint(getOwner().getPosition_w());
}

Vector MotionProperty::answerLinearVelocity()
{
	// In world space: the forward axis times the speed. A push is not reported, because
	// alterByVelocity clears m_moving.
	return m_moving ? getOwner().getObjectFrameK_w() * getSpeed() : Vector::zero;
}

// In the object's own frame: straight ahead.
Vector MotionProperty::answerMovementVelocity()
{
	return m_moving ? Vector(0.0f, 0.0f, getSpeed()) : Vector::zero;
}

float MotionProperty::answerSpeed()
{
	return getSpeed();
}

bool MotionProperty::answerCharging()
{
	return isCharging();
}

// ======================================================================

bool MotionProperty::hasModifier(uint32 const modifierId) const
{
	// Defaults to false, so an owner that nothing answers for has no modifiers.
	return HasAnimationStateModifierQuery::query(getOwner(), modifierId, false);
}

// 1 up to the start angle, the configured factor from the end angle on, linear between.
float MotionProperty::getTurnFactor(float const remainingTurn) const
{
	float const startAngle = SharedGameConfig::getTurnSlowdownMinimumAngle();
	float const endAngle = SharedGameConfig::getTurnSlowdownMaximumAngle();
	float const endFactor = SharedGameConfig::getTurnSlowdownSpeedFactor();
	// With no span between the angles there is nothing to divide by: the factor steps.
	if (!(endAngle > startAngle))
		return remainingTurn < startAngle ? 1.0f : endFactor;
	// For example, with a start of 0.5, an end of 1.5 and a factor of 0.25, a remaining turn of
	// 1.0 gives 1 - 0.75 * 0.5 / 1 = 0.625.
	float const clamped = std::min(std::max(remainingTurn, startAngle), endAngle);
	return 1.0f + (endFactor - 1.0f) * (clamped - startAngle) / (endAngle - startAngle);
}

void MotionProperty::alterByVelocity(float const elapsedSeconds)
{
	// Cleared first, so a push never counts as moving, whatever happens below.
	m_moving = false;
	if (hasModifier(cs_noVelocity))
	{
		// Under "novelocity" the push is dropped whole rather than paused, and the owner stays put
		// this frame.
		m_externalVelocity = Vector::zero;
		return;
	}

	// Only the ground components move the object and fade; the step divides by their speed,
	// so a push without them is over at once (it would hold off path following for good).
	float const velocityX = m_externalVelocity.x;
	float const velocityZ = m_externalVelocity.z;
	float const speed = std::sqrt(velocityX * velocityX + velocityZ * velocityZ);
	if (speed < cs_pushStopSpeed)
	{
		m_externalVelocity = Vector::zero;
		return;
	}
	// For example, a push of (3, 0, 4) has a ground speed of 5. Over 0.1 s it fades to 4, so x and
	// z are scaled by 4/5 to (2.4, 3.2), and y is kept.
	float const fadedSpeed = speed - cs_pushFadeRate * elapsedSeconds;
	float const fadedX = velocityX * fadedSpeed / speed;
	float const fadedZ = velocityZ * fadedSpeed / speed;
	m_externalVelocity.x = fadedSpeed < cs_pushStopSpeed ? 0.0f : fadedX;
	m_externalVelocity.z = fadedSpeed < cs_pushStopSpeed ? 0.0f : fadedZ;

	// Moved by the mean of the two velocities, the faded one taken before it stops.
	Object & owner = getOwner();
	Vector2d const from = groundPoint(owner.getPosition_w());
	// Continuing from (0, 0): x moves by (3 + 2.4) * 0.1 * 0.5 = 0.27 and z by (4 + 3.2) * 0.1 *
	// 0.5 = 0.36.
	Vector2d target(from.x + (velocityX + fadedX) * elapsedSeconds * 0.5f, from.y + (velocityZ + fadedZ) * elapsedSeconds * 0.5f);
	if (m_collision)
	{
		float const radius = getCollisionRadius();
		// Resolved in place: target is both the point asked for and where the resolved point is
		// written.
		CollisionResolution::resolvePosition(*m_collision, from, target, target, radius);
		// Pushed where the path cannot be rejoined in a straight line: back the way it came.
		Vector2d reachable;
		if (!m_motionPath.empty() && !CollisionResolution::resolvePosition(*m_collision, target, m_motionPath.front(), reachable, radius))
			m_motionPath.push_front(from);
	}

	Vector const position = onGround(target);
	Transform const & transform = owner.getTransform_o2p();
	// A facing direction no longer than 0.1, or a step of 0.1 units or less, keeps the heading and
	// only moves the owner.
	if (m_externalFacingDirection.magnitudeSquared() > 0.01f && position.magnitudeBetweenSquared(transform.getPosition()) > cs_arrivedDistanceSquared)
	{
		float const heading = transform.getAxisK().theta();
		// Turns toward the push's facing direction by at most the turn rate times the frame. The
		// wrapped difference takes the short way round.
		float const turn = limitTurn(Math::wrapAngle(m_externalFacingDirection.theta() - heading), getTurnRate() * elapsedSeconds);
		owner.setTransform_o2p(makeHeadingTransform(position, Math::wrapAngle(heading + turn)));
	}
	else
		owner.setPosition_p(position);
}

void MotionProperty::alterAlongPath(float const elapsedSeconds)
{
	Object & owner = getOwner();
	Vector const worldPosition = owner.getPosition_w();
	Vector2d const position = groundPoint(worldPosition);

	// An override ends when the owner may not move or turn, and when a charge runs.
	if (getOverrideMode() != 0 && (m_chargeSpeed > 0.0f || hasModifier(cs_noRotate) || hasModifier(cs_noMove)))
		endOverride(false);

	int32 const overrideMode = getOverrideMode();
	if (overrideMode == 1)
	{
		m_moving = true;
		Transform const & overrideTransform = getOverrideTransform();
		// One unit along the override's forward axis from its position, flattened to height 0.
		m_facingPoint = overrideTransform.getPosition() + overrideTransform.getAxisK();
		m_facingPoint.y = 0.0f;
		Vector2d const goal = groundPoint(overrideTransform.getPosition());
		// Appended once; the comparison keeps each frame from adding the same goal again, and any
		// earlier path points are walked first.
		if (m_motionPath.empty() || m_motionPath.back() != goal)
			m_motionPath.push_back(goal);
		// Faces the point one unit beyond the override, taken at once with no turn-rate limit.
		float const heading = (m_facingPoint - worldPosition).theta();
		float const step = getSpeed() * elapsedSeconds;
		Vector2d const reached = advance(position, step);
		// Arrival is measured in a straight line to the goal, while advance walks the path. With a
		// step of 0.5 and the goal 0.4 away, the override ends and the owner is placed exactly on
		// its transform.
		if (position.magnitudeBetween(goal) <= step)
		{
			// Copied: ending the override may change what the hook returns.
			Transform const arrived = overrideTransform;
			endOverride(true);
			owner.setTransform_o2p(arrived);
		}
		else
			owner.setTransform_o2p(makeHeadingTransform(onGround(reached), Math::wrapAngle(heading)));
		return;
	}
	if (overrideMode != 0)
	{
		// Any other mode holds the owner exactly on the override transform every frame.
		owner.setTransform_o2p(getOverrideTransform());
		return;
	}

	// The point to face: the hook's, else the next point while one follows it, else the
	// facing point given with the path.
	Vector facing;
	if (!getFacingTarget(facing))
		facing = m_motionPath.size() >= 2 ? onGround(m_motionPath.front()) : m_facingPoint;
	float const heading = owner.getTransform_o2p().getAxisK().theta();
	Vector const toFacing = facing - worldPosition;
	float const wanted = toFacing.magnitudeSquared() > cs_facingDistanceSquared ? toFacing.theta() : heading;
	float const turn = Math::wrapAngle(wanted - heading);
	float const limitedTurn = limitTurn(turn, getTurnRate() * elapsedSeconds);

	// An empty path (given so from outside) leaves the owner where it is.
	Vector2d const destination = m_motionPath.empty() ? position : m_motionPath.back();
	// "nomove" stops the walking but not the turning below.
	if (position.distanceSquared(destination) >= cs_arrivedDistanceSquared && !hasModifier(cs_noMove))
	{
		m_moving = true;
		// Slowed by the turn still to make, not by this frame's share of it.
		float const step = getTurnFactor(std::abs(turn)) * elapsedSeconds * getSpeed();
		Vector2d const reached = advance(position, step);
		// The new position is written at height 0.
		owner.setTransform_o2p(makeHeadingTransform(onGround(reached), Math::wrapAngle(heading + limitedTurn)));
		return;
	}

	m_moving = false;
	// This branch is also reached when "nomove" stops the walk short of the destination. A charge
	// ends only once the remaining turn is small or rotation is blocked; until then it keeps its
	// speed.
	if (std::abs(turn) >= cs_smallTurn && !hasModifier(cs_noRotate))
		owner.setTransform_o2p(makeHeadingTransform(worldPosition, Math::wrapAngle(heading + limitedTurn)));
	else if (m_chargeSpeed > 0.0f)
		m_chargeSpeed = 0.0f;
}

Vector2d MotionProperty::advance(Vector2d const & start, float distance)
{
	Vector2d result = start;
	// The negated test also catches NaN and negative distances: the owner does not move.
	if (!(distance > 0.0f) || m_motionPath.empty())
		return result;
	for (;;)
	{
		Vector2d const & next = m_motionPath.front();
		float const toNext = result.magnitudeBetween(next);
		// Division is safe because toNext >= distance > 0. For example, from (0,0) along [(3,0),
		// (3,4)] with a distance of 5: the first point is 3 away and gets popped, then 2 of the 4
		// units toward (3,4) give (3,2).
		if (toNext >= distance)
			return result + (next - result) * (distance / toNext);
		result = next;
		// The last point is never popped: the destination stays in the path, and the owner stops
		// on it even with distance left over.
		if (m_motionPath.size() == 1)
			return result;
		m_motionPath.pop_front();
		distance -= toNext;
	}
}
