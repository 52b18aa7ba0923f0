/*
 * Extends the game library's motion property with a client move-to, a hold after arrival, a
 * landing step, a facing target for abilities and drawing of the server's debug motion. A
 * ClientMoveToEvent starts a move-to; m_moveToState is 0 when idle, 1 while moving to a hardpoint
 * destination and 2 while holding after arrival. getOverrideTransform, getOverrideMode and
 * getOverrideSpeedFactor expose the move-to, and endOverride closes it. Each alter advances the
 * hold while in state 2, then land gives the motion a one-point ground path. The handler is
 * subscribed in the constructor and unsubscribed in the destructor.
 */
#include "shared/motion/ClientMotionProperty.h"

#include "shared/game/SessionEvents.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/clientEffect/property/ClientDataProperty.h"

#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/ErrorReporter.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"
#include "shared/object/Object.h"

#include <cmath>
#include <cstdio>

namespace ClientMotionPropertyNamespace
{
	// Shared by every instance; only setDebugDrawing changes it.
	bool ms_debugDrawing = false;

	// Drops the height: world x and z become the ground point's x and y, so (3, 7, -2) gives (3,
	// -2).
	Vector2d moveToGroundPoint(Vector const & position)
	{
		return Vector2d(position.x, position.z);
	}

	// Checks the position and all three axes; one NaN or infinite component in any of them fails
	// the whole transform.
	bool isFiniteTransform(Transform const & transform)
	{
		for (Vector const * const vector : {&transform.getPosition(), &transform.getAxisI(), &transform.getAxisJ(), &transform.getAxisK()})
			if (!std::isfinite(vector->x) || !std::isfinite(vector->y) || !std::isfinite(vector->z))
				return false;
		return true;
	}
}

using namespace ClientMotionPropertyNamespace;

// ======================================================================

void ClientMotionProperty::setDebugDrawing(bool const on)
{
	ms_debugDrawing = on;
}

ClientMotionProperty::ClientMotionProperty(Object & owner, std::shared_ptr<ClientMotionPropertyTemplate const> const & motionTemplate) :
	MotionProperty(owner, motionTemplate),
	m_debugMotion(),
	m_moveToSpeedFactor(1.0f),
	m_moveToTargetId(0),
	m_moveToHardpoint(),
	m_moveToState(0),
	m_moveToTransform(),
	m_arrivalEffectId(0),
	m_targetArrivalEffectId(0),
	m_holdTimer(0.0f)
{
	ClientMoveToEvent::get().subscribe(owner, this, &ClientMotionProperty::onClientMoveTo);
}

ClientMotionProperty::~ClientMotionProperty()
{
	ClientMoveToEvent::get().unsubscribe(getOwner(), this, &ClientMotionProperty::onClientMoveTo);
}

float ClientMotionProperty::alter(float const elapsedSeconds)
{
	if (ms_debugDrawing)
		drawDebugMotion();
	// The hold timer advances only in state 2; when it reports true, land ends the hold.
	if (m_moveToState == 2 && m_holdTimer.updateAndReset(elapsedSeconds))
		land();
	// The base update runs after any landing, so it already sees the path that land gave.
	return MotionProperty::alter(elapsedSeconds);
}

// ======================================================================

void ClientMotionProperty::setServerDebugMotion(Transform const & transform, Path const & path)
{
	// The debug record is made on the first server update and reused afterwards.
	if (!m_debugMotion)
		m_debugMotion = std::make_unique<DebugMotion>();
	m_debugMotion->transform = transform;
	m_debugMotion->path = path;
}

Transform const & ClientMotionProperty::getServerDebugTransform() const
{
	// Without server debug data, the identity transform and an empty path are what get drawn.
	return m_debugMotion ? m_debugMotion->transform : Transform::identity;
}

ClientMotionProperty::Path const & ClientMotionProperty::getServerDebugPath() const
{
	static Path const s_none;
	return m_debugMotion ? m_debugMotion->path : s_none;
}

// ======================================================================

Transform const & ClientMotionProperty::getOverrideTransform() const
{
	// A move-to without a target or a hardpoint keeps the destination exactly as onClientMoveTo
	// stored it.
	if (m_moveToTargetId == 0 || m_moveToHardpoint.isEmpty())
		return m_moveToTransform;
	// A target that left, or lacks the hardpoint, leaves the last destination in force.
	std::shared_ptr<Object> const target = findTarget();
	std::shared_ptr<Object> hardpointOwner;
	Transform hardpoint;
	bool dynamic = false;
	if (target && target->findHardpoint(m_moveToHardpoint, hardpointOwner, hardpoint, dynamic) && hardpointOwner)
		m_moveToTransform = hardpointOwner->getTransform_o2w().multiply(hardpoint);
	return m_moveToTransform;
}

void ClientMotionProperty::endOverride(bool const arrived)
{
	// The state returns to idle first, so a move-to that ends without arrival neither holds nor
	// plays effects.
	m_moveToState = 0;
	if (!arrived)
		return;
	// A hold time of 0 or less skips state 2; otherwise the timer restarts at zero so alter counts
	// the full hold.
	if (m_holdTimer.getExpireTime() > 0.0f)
	{
		m_moveToState = 2;
		m_holdTimer.setElapsedTime(0.0f);
	}

	// The owner's effect plays even without an effect id or a target.
	Object & owner = getOwner();
	std::shared_ptr<Object> const target = findTarget();
	PlayClientEffectEventEvent::fire(owner, target, m_arrivalEffectId);
	if (target)
		PlayClientEffectEventEvent::fire(*target, owner.weak_from_this().lock(), m_targetArrivalEffectId);
}

int32 ClientMotionProperty::getOverrideMode() const
{
	return m_moveToState;
}

float ClientMotionProperty::getOverrideSpeedFactor() const
{
	return m_moveToSpeedFactor;
}

bool ClientMotionProperty::getFacingTarget(Vector & facingTarget) const
{
	Object & owner = getOwner();
	uint32 const targetId = GetAbilityTargetQuery::ask(owner, 0);
	if (targetId == 0)
		return false;
	std::shared_ptr<Object> const target = GetObjectByIdQuery::ask(owner, targetId);
	if (!target)
		return false;
	float const range = GetPrimaryAbilityRangeQuery::ask(owner, 0.0f);
	// Written as a negated test so that a NaN range also returns false.
	if (!(range > 0.0f))
		return false;
	// facingTarget is written before the distance test, so it holds the target's position even
	// when false comes back; with range 3 the squared distance must be below 10, about 3.16 units.
	facingTarget = target->getPosition_w();
	// The 1 widens the squared range, not the range.
	return facingTarget.magnitudeBetweenSquared(owner.getPosition_w()) < range * range + 1.0f;
}

// ======================================================================

void ClientMotionProperty::onClientMoveTo(int32 const targetId, CrcString const & hardpointName, Transform const & destination, float const speedFactor, int32 const arrivalEffectId, int32 const targetArrivalEffectId, float const holdSeconds)
{
	// A move-to already running ends without arrival, skipping its hold and effects, before the
	// new values replace it.
	if (m_moveToState != 0)
		endOverride(false);

	// The server's values reach the property unchecked: a destination that is not finite would
	// put the object at a position that is not a number, so it only ends the move-to.
	Object & owner = getOwner();
	if (!isFiniteTransform(destination))
	{
		WARNING(true, ("ClientMotionProperty: a move-to of %s to a destination that is not finite only ends the move-to", owner.getObjectTemplateName().getString()));
		return;
	}
	bool const speedValid = std::isfinite(speedFactor) && speedFactor > 0.0f;
	WARNING(!speedValid, ("ClientMotionProperty: a move-to of %s with the speed factor %g moves at factor 1", owner.getObjectTemplateName().getString(), static_cast<double>(speedFactor)));
	WARNING(!std::isfinite(holdSeconds), ("ClientMotionProperty: a move-to of %s with a hold time that is not finite holds for 0 seconds", owner.getObjectTemplateName().getString()));

	// A NaN, infinite, zero or negative factor falls back to 1.
	m_moveToSpeedFactor = speedValid ? speedFactor : 1.0f;
	m_moveToHardpoint = hardpointName;
	// The ids arrive signed and are stored unsigned, so a negative id keeps its bit pattern.
	m_arrivalEffectId = static_cast<uint32>(arrivalEffectId);
	m_targetArrivalEffectId = static_cast<uint32>(targetArrivalEffectId);
	m_moveToTargetId = static_cast<uint32>(targetId);
	m_moveToTransform = destination;
	// The elapsed time is left alone: the hold's start sets it.
	m_holdTimer.setExpireTime(std::isfinite(holdSeconds) ? holdSeconds : 0.0f);

	// Without a hardpoint name the state stays 0, so the values are stored but no move-to takes
	// effect.
	if (m_moveToHardpoint.isEmpty())
		return;
	m_moveToState = 1;
	// With a target, getOverrideTransform looks up the hardpoint each time it is asked, following
	// the target as it moves.
	if (m_moveToTargetId != 0)
		return;

	// Without a target the hardpoint is looked up once in the world; a world without it
	// leaves the message's transform.
	std::shared_ptr<Object> const root = owner.getRootParent();
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = root ? GetClientDataInterfaceQuery::query(*root) : nullptr;
	if (clientData)
		clientData->findHardpointTransform(m_moveToHardpoint, m_moveToTransform);
}

std::shared_ptr<Object> ClientMotionProperty::findTarget() const
{
	// Looked up by id on every call, so a target that has left gives null.
	return m_moveToTargetId != 0 ? GetObjectByIdQuery::ask(getOwner(), m_moveToTargetId) : nullptr;
}

void ClientMotionProperty::land()
{
	Object & owner = getOwner();
	Vector2d landing = moveToGroundPoint(owner.getPosition_w());
	std::shared_ptr<Object> const target = findTarget();
	std::shared_ptr<Collision const> const & collision = getCollision();
	if (target && collision)
	{
		// Where the target's point cannot reach the owner, the owner stands at the wall.
		float const radius = GetCollisionRadiusQuery::query(owner, 0.0f);
		Vector2d corrected;
		// When resolvePosition returns false, its corrected point replaces the landing and the
		// owner is placed there with its height set to 0.
		if (!CollisionResolution::resolvePosition(*collision, moveToGroundPoint(target->getPosition_w()), landing, corrected, radius))
		{
			landing = corrected;
			owner.setPosition_p(Vector(corrected.x, 0.0f, corrected.y));
		}
	}
	Vector const & forward = getOverrideTransform().getAxisK();
	// One step along the destination's flattened forward axis; a landing of (2, 5) with forward
	// (0, 0, 1) faces (2, 6).
	Vector2d const facingPoint(landing.x + forward.x, landing.y + forward.z);

	// The move-to ends before the path is given: the game library's property takes no path
	// while a move-to runs, and would walk back to where the destination was at arrival.
	m_moveToState = 0;
	// The path holds the single landing point, so the owner only settles there, facing the point
	// computed above.
	SetMotionPathEvent::fire(owner, MotionPath(1, landing), facingPoint);
}

void ClientMotionProperty::drawDebugMotion() const
{
	Transform const & debugTransform = getServerDebugTransform();
	Path const & debugPath = getServerDebugPath();
	DebugRenderer::drawFrame(debugTransform, true, 1.0f);
	// The server frame is drawn at scale 1 and the owner's at 0.5, so the two can be told apart.
	DebugRenderer::drawFrame(getOwner().getTransform_o2w(), true, 0.5f);
	// Each segment starts where the last one ended, the first at the server transform's position;
	// every point is labelled with its index.
	Vector from = debugTransform.getPosition();
	for (size_t index = 0; index < debugPath.size(); ++index)
	{
		Vector const to(debugPath[index].x, 0.0f, debugPath[index].y);
		DebugRenderer::drawLine(PackedArgb::yellow, true, from, to, 0.0f);
		// Sixteen bytes hold any int's decimal text, sign included.
		char label[16];
		snprintf(label, sizeof(label), "%d", static_cast<int>(index));
		DebugRenderer::drawText3d(PackedArgb::white, to, label, true, false, false);
		from = to;
	}
}
