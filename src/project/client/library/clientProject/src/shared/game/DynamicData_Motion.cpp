/*
 * Handles motion sent by the server, picks and collects targets around the local player, and
 * answers whether the player's usable target can be used. Motion for other objects is applied as
 * it arrives. The player's own path is applied and sent back to the zone only when collision
 * allows its first point and either the motion timer, which resetMotionTimer restarts, has run out
 * or the path is an override. Picking casts a segment from the camera through a screen point and
 * tests it against each targetable object's padded target box in that object's local space. Each
 * use query goes through canUseTarget or getActivatingUseAbility and returns 0 when that check
 * fails.
 */
#include "shared/game/DynamicData.h"

#include "shared/ability/Ability.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/usable/UsablePropertyTemplate.h"

#include "shared/network/ZoneConnection.h"
#include "shared/window/targeting/TargetingAction.h"

#include "shared/core/Crc.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"
#include "shared/message/MotionMessages.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/world/World.h"

#include <algorithm>
#include <limits>

namespace DynamicDataMotionNamespace
{
	// Length of the picking segment from the camera, in world units.
	float const cms_pickDistance = 1000.0f;

	// Where the segment from a to b first meets the box, as a fraction of its length; false
	// when it misses.
	bool intersectSegmentWithBox(Vector const & a, Vector const & b, Vector const & minimum, Vector const & maximum, float & fraction)
	{
		// Slab method: each axis narrows the interval [enter, leave], and an empty interval is a
		// miss. Example: with a at x=0, b at x=10, a box from x=2 to x=4, and both ends inside the
		// box on y and z, t0=0.2 and t1=0.4, so the fraction is 0.2. A segment that starts inside
		// the box gives 0.
		float enter = 0.0f;
		float leave = 1.0f;
		float const start[3] = {a.x, a.y, a.z};
		float const delta[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
		float const low[3] = {minimum.x, minimum.y, minimum.z};
		float const high[3] = {maximum.x, maximum.y, maximum.z};
		for (int axis = 0; axis < 3; ++axis)
		{
			// The segment runs parallel to this slab, so it can hit only if its start lies between
			// the two planes.
			if (delta[axis] == 0.0f)
			{
				if (start[axis] < low[axis] || start[axis] > high[axis])
					return false;
				continue;
			}
			float t0 = (low[axis] - start[axis]) / delta[axis];
			float t1 = (high[axis] - start[axis]) / delta[axis];
			// Swapped for a negative direction so that t0 is always the near plane.
			if (t0 > t1)
				std::swap(t0, t1);
			enter = std::max(enter, t0);
			leave = std::min(leave, t1);
			if (enter > leave)
				return false;
		}
		fraction = enter;
		return true;
	}
}

using namespace DynamicDataMotionNamespace;

// ======================================================================

void DynamicData::resetMotionTimer()
{
	// Restarting the elapsed time holds back the player's own paths until the timer expires again,
	// unless a path is an override.
	m_motionTimer.setElapsedTime(0.0f);
}

void DynamicData::onReceivedMotion(uint32 const objectId, MotionPath const & path, Vector2d const & velocity, bool const isOverride)
{
	std::shared_ptr<Object> const object = getObjectById(objectId);
	if (!object)
		return;
	// Objects other than the local player follow the server's path without any checks.
	if (object != m_player)
	{
		SetMotionPathEvent::fire(*object, path, velocity);
		return;
	}

	// The path is dropped when no collision is loaded, when it is empty, or when the motion timer
	// has not expired and the path is not an override.
	if (!m_collision || path.empty() || !(isOverride || m_motionTimer.isExpired()))
		return;
	// The radius is 0 when the object gives none.
	float const radius = GetCollisionRadiusQuery::query(*object, 0.0f);
	Vector const & position = object->getPosition_w();
	// Only whether the first point is reachable counts; the corrected point is not used.
	Vector2d resolved;
	if (!CollisionResolution::resolvePosition(*m_collision, Vector2d(position.x, position.z), path.front(), resolved, radius))
		return;

	SetMotionPathEvent::fire(*object, path, velocity);
	// A path of one point is sent as the simple message, and longer paths as the complex one.
	if (path.size() == 1)
		sendToZone(MotionSimpleMessage(m_playerId, path.front(), velocity));
	else
		sendToZone(MotionComplexMessage(m_playerId, path, velocity));
}

void DynamicData::onReceivedMoveTo(MoveToMessage const & message)
{
	std::shared_ptr<Object> const object = getObjectById(static_cast<uint32>(message.getObjectId()));
	if (object)
		ClientMoveToEvent::fire(*object, message.getValue(), message.getName(), message.getTransform(), message.getValueA(), message.getValueB(), message.getValueC(), message.getValueD());
}

// ======================================================================

void DynamicData::collectTargetsA(TargetingAction const & action, std::vector<std::shared_ptr<Object>> & out, float const maximumDistanceSquared) const
{
	// Collects the attackable candidates.
	collectTargets(action, true, out, maximumDistanceSquared);
}

void DynamicData::collectTargetsB(TargetingAction const & action, std::vector<std::shared_ptr<Object>> & out, float const maximumDistanceSquared) const
{
	// Collects the interactable candidates.
	collectTargets(action, false, out, maximumDistanceSquared);
}

// The limit is a squared distance, so for 10 units pass 100. Id 0 and dead objects are skipped,
// and hits are appended to out, which is not cleared first.
void DynamicData::collectTargets(TargetingAction const & action, bool const first, std::vector<std::shared_ptr<Object>> & out, float const maximumDistanceSquared) const
{
	if (!m_player)
		return;
	Vector const & playerPosition = m_player->getPosition_w();
	for (auto const & entry : m_objectsById)
	{
		Object & candidate = *entry.second;
		if (entry.first == 0 || candidate.getPosition_w().magnitudeBetweenSquared(playerPosition) > maximumDistanceSquared)
			continue;
		if (IsDeadQuery::ask(candidate, false))
			continue;
		if (first ? action.isAttackable(*m_player, candidate) : action.isInteractable(*m_player, candidate))
			out.push_back(entry.second);
	}
}

std::shared_ptr<Object> DynamicData::findNearestObjectByTemplate(CrcString const & templateName, Vector const & point) const
{
	std::shared_ptr<Object> nearest;
	// The first match is always taken. On a tie the one found first wins, in list order and then
	// index order.
	float nearestDistance = std::numeric_limits<float>::max();
	World const & world = *m_world;
	// Every list the model fills (objects, environment, client effects and the rest).
	for (int list = 0; list < static_cast<int>(m_worldListNotifications.size()); ++list)
	{
		for (int index = 0; index < world.getNumberOfObjects(list); ++index)
		{
			std::shared_ptr<Object const> const object = world.getObject(index, list);
			if (!object || object->getObjectTemplateName() != templateName)
				continue;
			// Squared distance is enough to compare candidates.
			float const distance = object->getPosition_w().magnitudeBetweenSquared(point);
			if (!nearest || distance < nearestDistance)
			{
				nearest = std::const_pointer_cast<Object>(object);
				nearestDistance = distance;
			}
		}
	}
	return nearest;
}

std::shared_ptr<Object> DynamicData::pickObject(int32 const screenX, int32 const screenY, TargetingAction const & action) const
{
	// Without targeting services nothing can be picked.
	TargetingServices::Implementation * const services = TargetingServices::get();
	if (!services)
		return nullptr;
	Object const & camera = *getCamera();
	Transform const & cameraToWorld = camera.getTransform_o2w();
	Vector const start_w = camera.getPosition_w();
	// The reverse-projected direction is scaled by the pick distance to give the far end of the
	// segment.
	Vector const end_w = start_w + services->reverseProject(camera, screenX, screenY) * cms_pickDistance;

	std::shared_ptr<Object> picked;
	// The smallest fraction along the segment wins, which is the hit nearest the camera.
	float pickedFraction = std::numeric_limits<float>::max();
	for (auto const & entry : m_objectsById)
	{
		Object & candidate = *entry.second;
		// No player check is made here: isTargetable gets the raw player pointer, which is null
		// when there is no player.
		if (entry.first == 0 || IsDeadQuery::ask(candidate, false) || !action.isTargetable(m_player.get(), candidate))
			continue;
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = candidate.getObjectTemplate();
		std::shared_ptr<PropertyTemplate const> const targetArea = objectTemplate ? objectTemplate->getPropertyTemplate(TargetingServices::cms_targetAreaTag) : nullptr;
		Vector minimum;
		Vector maximum;
		// Objects without a target area property template or a target box cannot be picked.
		if (!targetArea || !services->getTargetBox(*targetArea, minimum, maximum))
			continue;

		Transform const & objectToWorld = candidate.getTransform_o2w();
		// The box centre goes to world space and then into camera space, and the services size the
		// padding from it and m_targetBoxPadding.
		Vector const centre_c = cameraToWorld.rotateTranslate_p2l(objectToWorld.rotateTranslate_l2p((minimum + maximum) * 0.5f));
		float const radius = services->computeRadius(camera, centre_c, m_targetBoxPadding);
		Vector const grow(radius, radius, radius);
		// Debug drawing shows the raw box in yellow and the grown box in green.
		if (getRenderTargetBox())
		{
			DebugRenderer::drawBox(objectToWorld, PackedArgb::yellow, true, AxisAlignedBox(minimum, maximum));
			DebugRenderer::drawBox(objectToWorld, PackedArgb::green, true, AxisAlignedBox(minimum - grow, maximum + grow));
		}

		float fraction = 0.0f;
		// Both segment ends are taken into the object's local space. An affine map keeps fractions
		// along a line, so fractions from different objects compare on the same segment.
		if (intersectSegmentWithBox(objectToWorld.rotateTranslate_p2l(start_w), objectToWorld.rotateTranslate_p2l(end_w), minimum - grow, maximum + grow, fraction) && fraction < pickedFraction)
		{
			picked = entry.second;
			pickedFraction = fraction;
		}
	}
	return picked;
}

// ======================================================================

bool DynamicData::canUseTarget() const
{
	TargetingServices::Implementation * const services = TargetingServices::get();
	if (!m_player || !services)
		return false;
	// The usable object id may name an object that is no longer present, and the check fails here.
	std::shared_ptr<Object> const target = getObjectById(m_usableObjectId);
	if (!target || !target->getProperty(Crc::calculate("UsableProperty")))
		return false;
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = target->getObjectTemplate();
	std::shared_ptr<PropertyTemplate const> const usable = objectTemplate ? objectTemplate->getPropertyTemplate(TargetingServices::cms_usableTag) : nullptr;
	// The target can be used only while its usable ability is idle for the player.
	return usable && services->isUsableAbilityIdle(*usable, *m_player);
}

// Both return 0 unless canUseTarget holds.
uint32 DynamicData::getUsableObjectId() const { return canUseTarget() ? m_usableObjectId : 0; }
int32 DynamicData::getUsableData() const { return canUseTarget() ? m_usableData : 0; }

UsablePropertyTemplate const * DynamicData::findUsableTemplate(Object const & object)
{
	if (!object.getProperty(Crc::calculate("UsableProperty")))
		return nullptr;
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	// Null when the template lacks the tag or its property template is of another type.
	return objectTemplate ? dynamic_cast<UsablePropertyTemplate const *>(objectTemplate->getPropertyTemplate(TargetingServices::cms_usableTag).get()) : nullptr;
}

std::shared_ptr<Ability> DynamicData::getActivatingUseAbility() const
{
	// Without a player there is no target to use.
	std::shared_ptr<Object> const target = m_player ? getObjectById(m_usableObjectId) : nullptr;
	UsablePropertyTemplate const * const usable = target ? findUsableTemplate(*target) : nullptr;
	if (!usable || usable->getUseAbility().isEmpty())
		return nullptr;
	std::shared_ptr<Ability> ability = GetAbilityQuery::ask(*m_player, usable->getUseAbility(), nullptr);
	// The ability is returned only while it is activating.
	return ability && ability->isActivating() ? ability : nullptr;
}

bool DynamicData::isUseAbilityActivating() const { return getActivatingUseAbility() != nullptr; }
// Both return 0 unless the use ability is activating.
uint32 DynamicData::getUseTargetId() const { return isUseAbilityActivating() ? m_usableObjectId : 0; }
int32 DynamicData::getUseIndex() const { return isUseAbilityActivating() ? m_usableData : 0; }
