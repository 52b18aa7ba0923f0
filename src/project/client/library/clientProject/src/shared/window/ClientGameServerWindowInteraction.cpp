/*
 * Handles the player's world interaction: tap-to-move, walking up to and then using or talking to
 * an object, finding the nearest usable or talkable object in reach, and choosing or clearing the
 * ability target. Each query builds a fresh targeting action from the session's zone kind and asks
 * the session to collect candidates through it. Those candidates are filtered by usable-template
 * distances or configured defaults and by collision reachability. m_pendingInteractionTarget holds
 * the object being approached, and taps or interactions with another object drop it. Results go to
 * the server as zone messages, or stay local as events when the object only barks.
 */
#include "shared/window/ClientGameServerWindow.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/interaction/ConversationShowEvent.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/targeting/TargetingActionProjectFactory.h"
#include "shared/window/targeting/WorldViewTargetingActions.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/bark/BarkProperty.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/conversation/ConversationProperty.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/MotionMessages.h"
#include "shared/player/PlayerEvents.h"
#include "shared/usable/UsableProperty.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/clientEffect/CameraFlags.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ClientGameServerWindowInteractionNamespace
{
	// The squared radius within which cycling looks for attack targets.
	float const cms_cycleRadiusSquared = 1000.0f;
	// Cycling takes no object whose turn is this large or larger.
	float const cms_cycleTurnLimit = 10.0f;
	// The approach stops this far inside the use distance.
	float const cms_approachMargin = 0.5f;

	// Drops the height, so every reach test in this file works on the x/z ground plane.
	Vector2d groundOf(Vector const & position)
	{
		return Vector2d(position.x, position.z);
	}

	// Returns null when the object has no template, when the template has no usable property
	// template, or when the found template is of another type.
	UsablePropertyTemplate const * usableTemplateOf(Object const & object)
	{
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
		std::shared_ptr<PropertyTemplate const> const usable = objectTemplate ? objectTemplate->getPropertyTemplate(UsablePropertyTemplate::cms_tag) : nullptr;
		return dynamic_cast<UsablePropertyTemplate const *>(usable.get());
	}

	// The category is built once, on the first call.
	bool isUnusable(Object & object)
	{
		static CrcString const category("_unusable");
		return AbilityEffectInterface::hasAbilityEffectCategory(object, category);
	}

	bool isTalkable(Object const & object)
	{
		return object.getProperty(ConversationProperty::getClassPropertyId()) || object.getProperty(BarkProperty::getClassPropertyId());
	}

	// The point at margin inside the use distance on the line from the player to the object;
	// none when the two stand on one point.
	bool approachPoint(Vector2d const & player, Vector2d const & object, float const useDistance, Vector2d & point)
	{
		Vector2d const offset(object.x - player.x, object.y - player.y);
		float const distance = std::sqrt(offset.magnitudeSquared());
		if (distance <= 0.0f)
			return false;
		// The caller only gets here with distance at least useDistance, so scale is positive.
		// Example: with the player at (0,0), the object at (10,0) and useDistance 3, scale is
		// (10-3+0.5)/10 = 0.75, which gives the point (7.5,0), 2.5 from the object.
		float const scale = (distance - useDistance + cms_approachMargin) / distance;
		point = Vector2d(player.x + offset.x * scale, player.y + offset.y * scale);
		return true;
	}

	// Heading is measured from the +z axis toward +x, which is why x is passed as the first atan2
	// argument.
	float headingOf(Vector const & from, Vector const & to)
	{
		return Math::atan2(to.x - from.x, to.z - from.z);
	}
}

using namespace ClientGameServerWindowInteractionNamespace;

// A new action is built on every call, so it always reflects the session's current zone kind.
std::shared_ptr<TargetingAction> ClientGameServerWindow::makeTargetingAction()
{
	return TargetingActionProjectFactory::create(TargetingActionProjectFactory::getZoneKind(*m_session), *m_session, *this);
}

std::shared_ptr<Object> const & ClientGameServerWindow::getPendingInteractionTarget() const
{
	return m_pendingInteractionTarget;
}

// Returns false without a player or when the targeting action declines the tap. On success the
// ground point becomes the joystick target.
bool ClientGameServerWindow::handleTap(int32 const x, int32 const y)
{
	if (!m_session->getPlayer())
		return false;
	std::shared_ptr<TargetingAction> const action = makeTargetingAction();
	Vector2d groundPoint;
	if (!action || !action->handleTap(x, y, groundPoint))
		return false;
	// A tap move cancels any walk toward an interaction target and any pending motion.
	m_session->resetMotionTimer();
	m_motionPending = false;
	m_pendingInteractionTarget.reset();
	if (m_tapMoveEffect)
	{
		Transform transform;
		// The tap effect is placed at height 0 on the tapped ground point.
		transform.setPosition(Vector(groundPoint.x, 0.0f, groundPoint.y));
		m_session->playClientEffect(m_tapMoveEffect->getName(), transform, nullptr);
	}
	JoystickMovedEvent::get().fire(*m_session->getSessionContext(), groundPoint);
	return true;
}

// ----------------------------------------------------------------------

bool ClientGameServerWindow::interactWith(std::shared_ptr<Object> const & object)
{
	// Interacting again with the same object keeps the pending target, so the approach below is
	// not sent a second time.
	if (m_pendingInteractionTarget && m_pendingInteractionTarget != object)
		m_pendingInteractionTarget.reset();
	std::shared_ptr<Object> const player = m_session->getPlayer();
	if (!object || !player || !WorldTargetingAction::isTalkOrUse(*object) || isUnusable(*object))
		return false;

	Vector2d const from = groundOf(player->getPosition_w());
	Vector2d const to = groundOf(object->getPosition_w());
	float const distanceSquared = from.distanceSquared(to);
	UsablePropertyTemplate const * const usable = usableTemplateOf(*object);
	// Objects without a usable template fall back to the configured near and far target ranges.
	float const useDistance = usable ? usable->getUseDistance() : ClientGameConfig::getDefaultTargetRangeNear();
	float const approachDistance = usable ? usable->getApproachDistance() : ClientGameConfig::getDefaultTargetRangeFar();

	// The too-far rejection only applies while the approach distance is at least the use distance.
	// With approach below use, any object outside use reach is walked toward instead.
	if (distanceSquared >= approachDistance * approachDistance && approachDistance >= useDistance)
	{
		std::string const & text = ClientGameConfig::getTargetUnusableText();
		if (!text.empty())
			SystemMessageEvent::fire(*m_session, text, true, false);
		m_pendingInteractionTarget.reset();
		return false;
	}

	// Outside use reach the player is walked toward the object. A true return means the request
	// was handled, even when no move is sent.
	Vector2d approach;
	// Standing on the object leaves no way to approach it: it counts as in reach.
	if (distanceSquared >= useDistance * useDistance && approachPoint(from, to, useDistance, approach))
	{
		// A walk already under way, or a camera that forbids user motion, leaves the player where
		// it is.
		if (m_pendingInteractionTarget || !m_session->getCameraFlags().isUserMotionEnabled())
			return true;
		std::shared_ptr<Collision> const & collision = m_session->getCollision();
		if (!collision)
			return true;
		float const radius = GetCollisionRadiusQuery::query(*player, 0.0f);
		Vector2d point = approach;
		Vector2d corrected;
		// When the approach point does not resolve, the stop is clamped along the line toward the
		// object. The interaction is dropped if that clamped stop is still out of use reach.
		if (!CollisionResolution::resolvePosition(*collision, from, approach, corrected, radius))
		{
			collision->clampMove(from, to, point, radius);
			if (point.distanceSquared(to) > useDistance * useDistance)
				return true;
		}
		// Setting the pending target marks the approach as started. The motion is applied locally
		// and also sent to the server as a single-point path.
		m_pendingInteractionTarget = object;
		SetMotionPathEvent::fire(*player, MotionPath{point}, point);
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(MotionSimpleMessage(static_cast<uint32>(player->getNetworkId()), point, point));
		m_session->resetMotionTimer();
		m_motionPending = false;
		return true;
	}

	// From here the object is in use reach, or it stands on the player's spot. Usable objects take
	// precedence over conversation ones.
	uint32 const objectId = static_cast<uint32>(object->getNetworkId());
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (object->getProperty(UsableProperty::getClassPropertyId()))
	{
		if (connection)
			connection->send(UseObjectRequestMessage(m_session->getZoneInstanceId(), objectId));
	}
	else if (object->getProperty(ConversationProperty::getClassPropertyId()))
	{
		if (connection)
			connection->send(ConversationStartMessage(objectId));
	}
	else
		ConversationShowEvent::fire(*m_session, object, CrcString(), {});
	m_pendingInteractionTarget.reset();
	return true;
}

void ClientGameServerWindow::collectAttackTargets(std::vector<std::shared_ptr<Object>> & out, float const radiusSquared)
{
	if (std::shared_ptr<TargetingAction> const action = makeTargetingAction())
		m_session->collectTargetsA(*action, out, radiusSquared);
}

void ClientGameServerWindow::collectInteractables(std::vector<std::shared_ptr<Object>> & out, float const radiusSquared)
{
	if (std::shared_ptr<TargetingAction> const action = makeTargetingAction())
		m_session->collectTargetsB(*action, out, radiusSquared);
}

// Requires a player. Reach is judged in order: inside use distance, then beyond approach distance,
// then whether the approach point can be reached past collision.
bool ClientGameServerWindow::isReachable(Object const & object, float const approachDistance, float const useDistance) const
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	Vector2d const from = groundOf(player->getPosition_w());
	Vector2d const to = groundOf(object.getPosition_w());
	float const distanceSquared = from.distanceSquared(to);
	if (distanceSquared <= useDistance * useDistance)
		return true;
	if (distanceSquared > approachDistance * approachDistance)
		return false;
	std::shared_ptr<Collision> const & collision = m_session->getCollision();
	Vector2d approach;
	// With no collision or a zero distance, the object counts as reachable.
	if (!collision || !approachPoint(from, to, useDistance, approach))
		return true;
	Vector2d corrected;
	if (CollisionResolution::resolvePosition(*collision, from, approach, corrected, GetCollisionRadiusQuery::query(*player, 0.0f)))
		return true;
	// Otherwise the object is reachable only when the corrected stop still lies within use
	// distance.
	return corrected.distanceSquared(to) <= useDistance * useDistance;
}

std::vector<std::shared_ptr<Object>> ClientGameServerWindow::collectUsableCandidates()
{
	std::vector<std::shared_ptr<Object>> candidates;
	if (!m_session->getPlayer())
		return candidates;
	float const radius = ClientGameConfig::getTargetSearchRadius();
	collectInteractables(candidates, radius * radius);
	// Zero means no object is in use; a non-zero id is excluded so the object already being used
	// is not offered again.
	uint32 const usingNow = m_session->getUsableObjectId();
	candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [&](std::shared_ptr<Object> const & object) {
		UsablePropertyTemplate const * const usable = usableTemplateOf(*object);
		return (usingNow != 0 && static_cast<uint32>(object->getNetworkId()) == usingNow) || !usable || !usable->isOfferedWhenInReach() || isUnusable(*object)
			|| !isReachable(*object, std::min(usable->getApproachDistance(), radius), std::min(usable->getUseDistance(), radius));
	}), candidates.end());
	return candidates;
}

std::vector<std::shared_ptr<Object>> ClientGameServerWindow::collectTalkableCandidates()
{
	std::vector<std::shared_ptr<Object>> candidates;
	if (!m_session->getPlayer())
		return candidates;
	float const radius = ClientGameConfig::getTargetSearchRadius();
	collectInteractables(candidates, radius * radius);
	float const approachDistance = std::min(ClientGameConfig::getDefaultTargetRangeFar(), radius);
	float const useDistance = std::min(ClientGameConfig::getDefaultTargetRangeNear(), radius);
	candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [&](std::shared_ptr<Object> const & object) {
		return !isTalkable(*object) || !isReachable(*object, approachDistance, useDistance);
	}), candidates.end());
	return candidates;
}

bool ClientGameServerWindow::isLineClearTo(Object const & object) const
{
	std::shared_ptr<Collision> const & collision = m_session->getCollision();
	// Requires a player. Without collision every line counts as clear.
	return !collision || collision->isLineClear(groundOf(m_session->getPlayer()->getPosition_w()), groundOf(object.getPosition_w()));
}

// Requires a player. Distance here is full 3D, and ties keep the earlier object. The line test
// runs only for objects closer than the current best, so blocked objects are skipped. Returns null
// for an empty list or when every line is blocked.
std::shared_ptr<Object> ClientGameServerWindow::findNearestVisible(std::vector<std::shared_ptr<Object>> const & objects) const
{
	std::shared_ptr<Object> nearest;
	float best = std::numeric_limits<float>::max();
	Vector const position = m_session->getPlayer()->getPosition_w();
	for (std::shared_ptr<Object> const & object : objects)
	{
		float const distanceSquared = position.magnitudeBetweenSquared(object->getPosition_w());
		if (distanceSquared < best && isLineClearTo(*object))
		{
			nearest = object;
			best = distanceSquared;
		}
	}
	return nearest;
}

bool ClientGameServerWindow::hasUsableInRange()
{
	return !collectUsableCandidates().empty();
}

bool ClientGameServerWindow::hasTalkableInRange()
{
	return !collectTalkableCandidates().empty();
}

void ClientGameServerWindow::useNearestUsable()
{
	if (!m_session->getPlayer())
		return;
	if (std::shared_ptr<Object> const nearest = findNearestVisible(collectUsableCandidates()))
		interactWith(nearest);
}

void ClientGameServerWindow::talkToNearest()
{
	if (!m_session->getPlayer())
		return;
	std::shared_ptr<Object> const nearest = findNearestVisible(collectTalkableCandidates());
	uint32 const usingNow = m_session->getUsableObjectId();
	if (nearest && (usingNow == 0 || static_cast<uint32>(nearest->getNetworkId()) != usingNow))
		interactWith(nearest);
}

// A usable object is preferred; talkable objects are only considered when none is visible.
std::shared_ptr<Object> ClientGameServerWindow::findContextActionTarget()
{
	if (!m_session->getPlayer())
		return nullptr;
	if (std::shared_ptr<Object> const usable = findNearestVisible(collectUsableCandidates()))
		return usable;
	return findNearestVisible(collectTalkableCandidates());
}

bool ClientGameServerWindow::isAttackTargetInPrimaryRange()
{
	std::shared_ptr<Object> const player = m_session->getPlayer();
	if (!player)
		return false;
	// With a range of zero, only targets at the player's exact position count.
	float const range = GetPrimaryAbilityRangeQuery::ask(*player, 0.0f);
	std::vector<std::shared_ptr<Object>> targets;
	collectAttackTargets(targets, range * range);
	Vector const position = player->getPosition_w();
	// Each collected target is re-checked against the 3D distance from the player.
	return std::any_of(targets.begin(), targets.end(), [&](std::shared_ptr<Object> const & object) { return position.magnitudeBetweenSquared(object->getPosition_w()) <= range * range; });
}

void ClientGameServerWindow::cycleTarget(bool const nearest, bool const reverse)
{
	std::shared_ptr<Object> const player = m_session->getPlayer();
	if (!player)
		return;
	std::vector<std::shared_ptr<Object>> targets;
	collectAttackTargets(targets, cms_cycleRadiusSquared);
	uint32 const currentId = GetAbilityTargetQuery::ask(*player, 0);
	// A target id of zero means none; a missing current target makes the choice fall back to the
	// nearest one.
	std::shared_ptr<Object> const current = currentId != 0 ? GetObjectByIdQuery::ask(*m_session, currentId) : nullptr;

	std::shared_ptr<Object> chosen;
	if (!current || nearest)
		chosen = findNearestVisible(targets);
	else
	{
		Vector const position = player->getPosition_w();
		float const currentHeading = headingOf(position, current->getPosition_w());
		float const sign = reverse ? -1.0f : 1.0f;
		// Every turn lies in [0, 2π), below this limit, so any target with a clear line can be
		// chosen.
		float best = cms_cycleTurnLimit;
		for (std::shared_ptr<Object> const & object : targets)
		{
			if (object == current)
				continue;
			// Negative turns are lifted by a full circle so all turns count in one direction.
			// Example: a target 0.5 rad from the current heading gives a turn of 0.5, while
			// reversed it gives 2π-0.5 ≈ 5.78, so it comes last.
			float turn = sign * Math::wrapAngle(headingOf(position, object->getPosition_w()) - currentHeading);
			if (turn < 0.0f)
				turn += Math::cms_twoPi;
			if (turn < best && isLineClearTo(*object))
			{
				best = turn;
				chosen = object;
			}
		}
	}
	// No message is sent when the choice is already the current target.
	if (chosen && chosen != current)
		if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
			connection->send(SetAbilityTargetMessage(static_cast<uint32>(player->getNetworkId()), static_cast<uint32>(chosen->getNetworkId())));
}

void ClientGameServerWindow::clearTarget()
{
	std::shared_ptr<Object> const & player = m_session->getPlayer();
	if (!player)
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(SetAbilityTargetMessage(static_cast<uint32>(player->getNetworkId()), 0));
}
