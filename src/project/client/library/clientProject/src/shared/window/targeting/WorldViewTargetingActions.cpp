/*
 * Implements the world-view targeting policies for towns and for the dungeons of the two client
 * variants. A shared base holds the session and the window and provides the object classifiers,
 * picking, the ground ray cast, walking along a collision path, and the ability and auto-attack
 * messages sent to the zone. The town policy inspects players, interacts with everything else and
 * never attacks. Quillmarch policies can require a selecting tap before an attacking tap, while
 * Brakenholt policies fire the primary ability in range and also walk toward the tapped object.
 * Each pvp policy is its pve policy built with the pvp flag set.
 */
#include "shared/window/targeting/WorldViewTargetingActions.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/window/HudWindow.h"

#include "shared/ability/GetAutoAttackQuery.h"
#include "shared/ability/TargetabilityEvents.h"
#include "shared/bark/BarkProperty.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEvents.h"
#include "shared/collision/CollisionResolution.h"
#include "shared/conversation/ConversationProperty.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/MotionMessages.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/usable/UsableProperty.h"

#include "shared/clientEffect/CameraFlags.h"
#include "shared/core/ConfigFile.h"
#include "shared/object/Object.h"

namespace WorldViewTargetingActionsNamespace
{
	// Config section that holds the Quillmarch policy's autoAttackWhenSwitchingTargets key.
	char const * const cms_section = "ClientProject/ClientGameServerWindow_TargetingAction";
	// Scales the camera's ray direction; ground that lies farther along the ray than this is not
	// found.
	float const cms_groundRayLength = 1000.0f;
	// A Brakenholt tap in reach turns the player this far towards the object.
	float const cms_facingStep = 0.01f;

	// The queries ask the object, which does not change it.
	Object & asked(Object const & object)
	{
		return const_cast<Object &>(object);
	}

	// The primary ability's range, none (0) meaning any distance.
	bool isBeyond(Object const & player, Object const & target, float const range)
	{
		// Compares squared distances to avoid a square root; for example, range 5 with a target 6
		// away gives 36 > 25, so the target is beyond.
		return range != 0.0f && player.getPosition_w().magnitudeBetweenSquared(target.getPosition_w()) > range * range;
	}

	// The predicates of every policy outside a town; pvp adds the team rule.
	bool isDungeonTargetable(Object const * const player, Object const & object, bool const pvp)
	{
		using Action = ClientGameServerWindow::WorldTargetingAction;
		// Self is targetable before any query is asked, and talk-or-use objects are checked with
		// the non-hostile query.
		if (Action::isSelf(player, object))
			return true;
		if (Action::isTalkOrUse(object) && Action::isTargetableBy(player, object, false))
			return true;
		// The team rule needs a player, so a null player skips it and falls through to the
		// creature test.
		if (pvp && player && Action::isOpponent(*player, object))
			return true;
		// Creatures are checked with the hostile flag, so an object that is both talk-or-use and a
		// creature gets a second chance here.
		return Action::isCreature(object) && Action::isTargetableBy(player, object, true);
	}

	bool isDungeonAttackable(Object const & player, Object const & object, bool const pvp)
	{
		using Action = ClientGameServerWindow::WorldTargetingAction;
		// Self and talk-or-use objects are never attackable, even when they are creatures or
		// opponents.
		if (Action::isSelf(&player, object) || Action::isTalkOrUse(object))
			return false;
		if (pvp && Action::isOpponent(player, object))
			return true;
		return Action::isCreature(object) && Action::isTargetableBy(&player, object, true);
	}

	bool isDungeonInteractable(Object const & player, Object const & object)
	{
		using Action = ClientGameServerWindow::WorldTargetingAction;
		// The same test applies in pvp and pve; the team rule plays no part in interaction.
		return !Action::isSelf(&player, object) && Action::isTalkOrUse(object) && Action::isTargetableBy(&player, object, false);
	}
}

using namespace WorldViewTargetingActionsNamespace;

// ======================================================================

ClientGameServerWindow::WorldTargetingAction::WorldTargetingAction(DynamicData & session, ClientGameServerWindow & window) :
	TargetingAction(),
	m_session(session),
	m_window(window)
{
}

ClientGameServerWindow::WorldTargetingAction::~WorldTargetingAction() = default;

bool ClientGameServerWindow::WorldTargetingAction::isTalkOrUse(Object const & object)
{
	// Any one of the conversation, bark or usable properties is enough.
	return object.getProperty(ConversationProperty::getClassPropertyId()) || object.getProperty(BarkProperty::getClassPropertyId()) || object.getProperty(UsableProperty::getClassPropertyId());
}

bool ClientGameServerWindow::WorldTargetingAction::isCreature(Object const & object)
{
	// Either AI property is enough. An object with neither property can be attacked in a dungeon
	// only through the pvp team rule.
	return object.getProperty(SessionPropertyIds::getAiProperty()) || object.getProperty(SessionPropertyIds::getAiBehaviorProperty());
}

bool ClientGameServerWindow::WorldTargetingAction::isPlayer(Object const & object)
{
	return object.getProperty(PlayerProperty::getPropertyClassId()) != nullptr;
}

bool ClientGameServerWindow::WorldTargetingAction::isSelf(Object const * const player, Object const & object)
{
	// Compares network ids rather than addresses; a null player is never self.
	return player && player->getNetworkId() == object.getNetworkId();
}

bool ClientGameServerWindow::WorldTargetingAction::isTargetableBy(Object const * const player, Object const & object, bool const hostile)
{
	// The hostile flag is passed to the query as 1 or 0.
	return IsTargetableByObjectQuery::ask(asked(object), true, player, hostile ? 1 : 0);
}

bool ClientGameServerWindow::WorldTargetingAction::isOpponent(Object const & player, Object const & object)
{
	// A side with an empty team is never an opponent, and neither is a side on the same team; a
	// different team still has to pass the hostile targetability query.
	CrcString const & ownTeam = GetTeamQuery::query(asked(player), CrcString());
	CrcString const & otherTeam = GetTeamQuery::query(asked(object), CrcString());
	return !ownTeam.isEmpty() && !otherTeam.isEmpty() && ownTeam != otherTeam && isTargetableBy(&player, object, true);
}

bool ClientGameServerWindow::WorldTargetingAction::walkTo(Vector2d const & groundPoint)
{
	// Without a player there is nothing to move, so no event or message is sent.
	std::shared_ptr<Object> const player = m_session.getPlayer();
	if (!player)
		return false;
	Vector const position = player->getPosition_w();
	// Ground points are the (x, z) of world positions, and the height is dropped.
	Vector2d const from(position.x, position.z);
	// The radius is 0 when the query has none; it is passed to both path finding and clamping.
	float const radius = GetCollisionRadiusQuery::query(*player, 0.0f);
	MotionPath path;
	if (std::shared_ptr<Collision> const & collision = m_session.getCollision())
	{
		// When no path is found, any partial result is discarded. With targeting correction on, a
		// single clamped point from clampMove is used instead; otherwise nothing moves. Without a
		// collision model, the tapped point is used directly.
		if (!CollisionResolution::findPath(*collision, from, groundPoint, path, radius))
		{
			path.clear();
			if (ClientGameConfig::getTargetingCorrectionEnabled())
			{
				Vector2d clamped;
				collision->clampMove(from, groundPoint, clamped, radius);
				path.push_back(clamped);
			}
		}
	}
	else
		path.push_back(groundPoint);
	// An empty path means neither a path nor a correction was found, so no motion event is fired
	// and no message is sent.
	if (path.empty())
		return false;

	// The local motion is set before the server is told, so the player moves even when there is no
	// zone connection.
	SetMotionPathEvent::fire(*player, path, groundPoint);
	// The network id is narrowed to 32 bits for the motion messages.
	uint32 const playerId = static_cast<uint32>(player->getNetworkId());
	if (std::shared_ptr<ZoneConnection> const & connection = m_session.getZoneConnection())
	{
		// A one-point path uses the simple message, and a longer path sends every waypoint in the
		// complex one.
		if (path.size() == 1)
			connection->send(MotionSimpleMessage(playerId, path.front(), groundPoint));
		else
			connection->send(MotionComplexMessage(playerId, path, groundPoint));
	}
	// Returns true even when there was no connection to send on.
	return true;
}

void ClientGameServerWindow::WorldTargetingAction::sendAbilityTarget(Object const & player, uint32 const targetId) const
{
	// Nothing is sent without a zone connection; the self-tap handlers pass 0 as the target id.
	if (std::shared_ptr<ZoneConnection> const & connection = m_session.getZoneConnection())
		connection->send(SetAbilityTargetMessage(static_cast<uint32>(player.getNetworkId()), targetId));
}

void ClientGameServerWindow::WorldTargetingAction::attackCurrentTarget(Object & player) const
{
	// When the game config has no auto-attack or the second preference is off, the tap fires the
	// HUD's primary ability once; otherwise auto-attack is started.
	if (!SharedGameConfig::isAutoAttackEnabled() || !GameWindow::getPreferenceBool2())
		m_window.getHudWindow().tapPrimaryAbility();
	else
		startAutoAttack(player);
}

void ClientGameServerWindow::WorldTargetingAction::startAutoAttack(Object & player) const
{
	// Sends nothing while auto-attack is already on, so repeated taps do not send the message
	// again.
	if (GetAutoAttackQuery::ask(player, false))
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session.getZoneConnection())
		connection->send(SetAutoAttackMessage(static_cast<uint32>(player.getNetworkId()), true));
}

std::shared_ptr<Object> ClientGameServerWindow::WorldTargetingAction::pickAt(int32 const x, int32 const y) const
{
	// Picks nothing while the camera flags block user interaction or when there is no camera;
	// otherwise the policy itself is passed to the session's pick.
	if (!m_session.getCameraFlags().isUserInteractionEnabled() || !m_session.getCamera())
		return nullptr;
	return m_session.pickObject(x, y, *this);
}

bool ClientGameServerWindow::WorldTargetingAction::groundUnder(int32 const x, int32 const y, Vector2d & groundPoint) const
{
	TargetingServices::Implementation * const services = TargetingServices::get();
	std::shared_ptr<Object> const & camera = m_session.getCamera();
	if (!services || !camera)
		return false;
	Vector const start = camera->getPosition_w();
	// The ray runs from the camera position along the world-space direction, scaled by
	// cms_groundRayLength.
	Vector const end = start + services->reverseProject(*camera, x, y) * cms_groundRayLength;
	// The segment must cross y = 0 (or end on it).
	if ((start.y > 0.0f) == (end.y > 0.0f) && end.y != 0.0f)
		return false;
	// Interpolates to where the height is zero; for example, start.y 10 and end.y -30 give a
	// fraction of 10 / 40 = 0.25, a quarter of the way along.
	float const fraction = start.y / (start.y - end.y);
	// Keeps the x and z of the crossing; for example, start x 0, end x 40 and fraction 0.25 give x
	// 10.
	groundPoint = Vector2d(start.x + (end.x - start.x) * fraction, start.z + (end.z - start.z) * fraction);
	return true;
}

bool ClientGameServerWindow::WorldTargetingAction::tapObjectOrGround(int32 const x, int32 const y, Vector2d & groundPoint)
{
	// An object under the tap takes priority and never causes a walk, so the tap returns false
	// even though the object was handled.
	if (std::shared_ptr<Object> const picked = pickAt(x, y))
	{
		// The player may be null here; every onTargetTapped returns early when the player is null.
		onTargetTapped(m_session.getPlayer(), picked);
		return false;
	}
	Vector2d point;
	// Walking needs the first preference on, user motion allowed by the camera flags, a ground hit
	// and a successful walk, checked in that order. Any failure leaves groundPoint untouched.
	if (!GameWindow::getPreferenceBool() || !m_session.getCameraFlags().isUserMotionEnabled() || !groundUnder(x, y, point) || !walkTo(point))
		return false;
	// The caller receives the tapped ground point, not the end of a clamped or found path.
	groundPoint = point;
	return true;
}

void ClientGameServerWindow::WorldTargetingAction::tapPrimaryWithinRange(Object const & player, Object const & target) const
{
	HudWindow & hud = m_window.getHudWindow();
	// A range of 0 counts as unlimited, so the ability fires at any distance.
	if (!isBeyond(player, target, hud.getPrimaryAbilityRange()))
		hud.tapPrimaryAbility();
}

// ======================================================================

void ClientGameServerWindow::TowneTargetingAction::onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target)
{
	// Tapping oneself in a town does nothing.
	if (!player || !target || isSelf(player.get(), *target))
		return;
	// Other players open the status window on the "inspect_avatar" page; anything else, creatures
	// included, goes to interactWith.
	if (isPlayer(*target))
		m_window.openStatusWindow(target, "inspect_avatar");
	else
		m_window.interactWith(target);
}

bool ClientGameServerWindow::TowneTargetingAction::isTargetable(Object const * const player, Object const & object) const
{
	if (isSelf(player, object))
		return true;
	// In a town, only players and talk-or-use objects are targetable, and both are asked with the
	// non-hostile query.
	return (isPlayer(object) || isTalkOrUse(object)) && isTargetableBy(player, object, false);
}

bool ClientGameServerWindow::TowneTargetingAction::isAttackable(Object const &, Object const &) const
{
	// Nothing is attackable in a town.
	return false;
}

bool ClientGameServerWindow::TowneTargetingAction::isInteractable(Object const & player, Object const & object) const
{
	if (isSelf(&player, object))
		return false;
	// Uses the same rule as isTargetable, except that the player cannot interact with itself.
	return (isPlayer(object) || isTalkOrUse(object)) && isTargetableBy(&player, object, false);
}

bool ClientGameServerWindow::TowneTargetingAction::handleTap(int32 const x, int32 const y, Vector2d & groundPoint)
{
	// Uses the base tap: an object is picked first, and otherwise the player walks to the ground.
	return tapObjectOrGround(x, y, groundPoint);
}

// ======================================================================

ClientGameServerWindow::QuillmarchPveTargetingAction::QuillmarchPveTargetingAction(DynamicData & session, ClientGameServerWindow & window) :
	QuillmarchPveTargetingAction(session, window, false)
{
}

// The key defaults to true when it is absent and is read once, when the policy is built.
ClientGameServerWindow::QuillmarchPveTargetingAction::QuillmarchPveTargetingAction(DynamicData & session, ClientGameServerWindow & window, bool const pvp) :
	WorldTargetingAction(session, window),
	m_pvp(pvp),
	m_autoAttackWhenSwitchingTargets(ConfigFile::getKeyBool(cms_section, "autoAttackWhenSwitchingTargets", true))
{
}

void ClientGameServerWindow::QuillmarchPveTargetingAction::onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target)
{
	if (!player || !target)
		return;
	if (isSelf(player.get(), *target))
	{
		// Tapping oneself sends target id 0 instead of interacting or attacking.
		sendAbilityTarget(*player, 0);
		return;
	}
	// In pvp only talk-or-use objects are interacted with, so other players fall through to
	// targeting; in pve every object that is not a creature is interacted with.
	if (m_pvp ? isTalkOrUse(*target) : !isCreature(*target))
	{
		m_window.interactWith(target);
		return;
	}
	uint32 const targetId = static_cast<uint32>(target->getNetworkId());
	// Attacks at once when the config does not require selecting first, or when the tapped object
	// is already the current ability target (the query answers 0 when there is none). Otherwise
	// this tap only selects the target.
	if (!SharedGameConfig::isTargetSelectedBeforeAttack() || GetAbilityTargetQuery::ask(*player, 0) == targetId)
	{
		attackCurrentTarget(*player);
		return;
	}
	sendAbilityTarget(*player, targetId);
	// After a switch, auto-attack starts only when this policy's key, the game config and the
	// second preference all allow it.
	if (m_autoAttackWhenSwitchingTargets && SharedGameConfig::isAutoAttackEnabled() && GameWindow::getPreferenceBool2())
		startAutoAttack(*player);
}

bool ClientGameServerWindow::QuillmarchPveTargetingAction::isTargetable(Object const * const player, Object const & object) const
{
	// Uses the shared dungeon predicates; the pvp flag adds the team rule.
	return isDungeonTargetable(player, object, m_pvp);
}

bool ClientGameServerWindow::QuillmarchPveTargetingAction::isAttackable(Object const & player, Object const & object) const
{
	return isDungeonAttackable(player, object, m_pvp);
}

bool ClientGameServerWindow::QuillmarchPveTargetingAction::isInteractable(Object const & player, Object const & object) const
{
	return isDungeonInteractable(player, object);
}

bool ClientGameServerWindow::QuillmarchPveTargetingAction::handleTap(int32 const x, int32 const y, Vector2d & groundPoint)
{
	return tapObjectOrGround(x, y, groundPoint);
}

// Differs from the pve policy only in the flag passed to the shared constructor.
ClientGameServerWindow::QuillmarchPvpTargetingAction::QuillmarchPvpTargetingAction(DynamicData & session, ClientGameServerWindow & window) :
	QuillmarchPveTargetingAction(session, window, true)
{
}

// ======================================================================

ClientGameServerWindow::BrakenholtPveTargetingAction::BrakenholtPveTargetingAction(DynamicData & session, ClientGameServerWindow & window) :
	BrakenholtPveTargetingAction(session, window, false)
{
}

// Unlike the Quillmarch policy, this reads no config.
ClientGameServerWindow::BrakenholtPveTargetingAction::BrakenholtPveTargetingAction(DynamicData & session, ClientGameServerWindow & window, bool const pvp) :
	WorldTargetingAction(session, window),
	m_pvp(pvp)
{
}

void ClientGameServerWindow::BrakenholtPveTargetingAction::onTargetTapped(std::shared_ptr<Object> const & player, std::shared_ptr<Object> const & target)
{
	if (!player || !target)
		return;
	// Tapping oneself sends target id 0. Everything that is not talk-or-use in pvp, and only
	// creatures in pve, gets the primary ability when within range; everything else is interacted
	// with.
	if (isSelf(player.get(), *target))
		sendAbilityTarget(*player, 0);
	else if (m_pvp ? !isTalkOrUse(*target) : isCreature(*target))
		tapPrimaryWithinRange(*player, *target);
	else
		m_window.interactWith(target);
}

bool ClientGameServerWindow::BrakenholtPveTargetingAction::isTargetable(Object const * const player, Object const & object) const
{
	return isDungeonTargetable(player, object, m_pvp);
}

bool ClientGameServerWindow::BrakenholtPveTargetingAction::isAttackable(Object const & player, Object const & object) const
{
	return isDungeonAttackable(player, object, m_pvp);
}

bool ClientGameServerWindow::BrakenholtPveTargetingAction::isInteractable(Object const & player, Object const & object) const
{
	return isDungeonInteractable(player, object);
}

bool ClientGameServerWindow::BrakenholtPveTargetingAction::handleTap(int32 const x, int32 const y, Vector2d & groundPoint)
{
	// Unlike the base tap, a picked object is handled first, and the player may then also walk
	// toward it.
	std::shared_ptr<Object> const picked = pickAt(x, y);
	std::shared_ptr<Object> const player = m_session.getPlayer();
	if (picked)
		onTargetTapped(player, picked);
	// Without the first preference or user motion, only the object handling above happens, and the
	// tap returns false.
	if (!GameWindow::getPreferenceBool() || !m_session.getCameraFlags().isUserMotionEnabled())
		return false;
	Vector2d point;
	if (!picked)
	{
		// With no object, the player walks to the ground under the tap, as in the base tap.
		if (!groundUnder(x, y, point))
			return false;
	}
	else
	{
		// Walking toward an object needs a player; without one, onTargetTapped above has already
		// done nothing.
		if (!player)
			return false;
		Vector const from = player->getPosition_w();
		Vector const to = picked->getPosition_w();
		float const range = m_window.getHudWindow().getPrimaryAbilityRange();
		// The range is compared directly here, so a range of 0 puts any object at a distance out
		// of range; an object out of range is walked to at its own ground point.
		if (from.magnitudeBetweenSquared(to) > range * range)
			point = Vector2d(to.x, to.z);
		else
		{
			// In range, the walk target is a short step toward the object; for example, an object
			// 3 units due east gives a point 0.01 east of the player.
			Vector2d offset(to.x - from.x, to.z - from.z);
			// Nothing to face when the two stand on one point.
			if (!offset.normalize())
				return false;
			point = Vector2d(from.x + offset.x * cms_facingStep, from.z + offset.y * cms_facingStep);
		}
	}
	// On success, groundPoint receives the walk target, which is the object's position or the
	// facing point rather than the tapped ground.
	if (!walkTo(point))
		return false;
	groundPoint = point;
	return true;
}

// Differs from the pve policy only in the flag passed to the shared constructor.
ClientGameServerWindow::BrakenholtPvpTargetingAction::BrakenholtPvpTargetingAction(DynamicData & session, ClientGameServerWindow & window) :
	BrakenholtPveTargetingAction(session, window, true)
{
}
