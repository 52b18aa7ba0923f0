/*
 * Replays a caster's ability activation that the server sent. The caster, the ability's file name
 * and the optional target are found from the message's ids. The caster may first be turned to face
 * the target. Then four events fire on the caster in order: charge level, setup with its transform
 * and target, the target position override, and activation. Setup is given the caster's transform
 * after any turn.
 */
#include "shared/ability/message/ActivateAbilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/core/Crc.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/file/FileSystem.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/math/Transform.h"
#include "shared/message/MessageValidator.h"
#include "shared/motion/MotionProperty.h"
#include "shared/object/Object.h"

namespace ActivateAbilityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
	uint32 getNoRotate()
	{
		// CRC of the animation state modifier that keeps the caster from being turned here. It is
		// computed once, on first use.
		static uint32 const s_noRotate = Crc::calculate("norotate");
		return s_noRotate;
	}
}

ActivateAbilityMessageHandler::ActivateAbilityMessageHandler() :
	ZoneMessageHandler("ActivateAbilityMessageHandler", &ActivateAbilityMessageHandlerNamespace::ms_validator)
{
}

void ActivateAbilityMessageHandler::handleMessage(NetworkConnection & connection, ActivateAbilityMessage const & message)
{
	std::shared_ptr<Object> const caster = ZoneHandlerTargets::findObject(connection, message.getCasterId());
	if (!caster)
		return;
	CrcString name;
	// An ability CRC with no matching "abt" file drops the message.
	if (!FileSystem::findFileNameByCrc(message.getAbilityNameCrc(), "abt", name))
		return;
	// A missing target is allowed. It only skips the turn and is passed on to setup as empty.
	std::shared_ptr<Object> const target = ZoneHandlerTargets::findObject(connection, message.getTargetId());

	// Turning is skipped in any of these cases: the targeting switch is on, there is no target,
	// the caster targets itself, the caster has no motion property, or its animation state has
	// "norotate".
	if (!SharedGameConfig::getTargetingSwitch() && target && target != caster && caster->getProperty(MotionProperty::getClassPropertyId())
		&& !HasAnimationStateModifierQuery::query(*caster, ActivateAbilityMessageHandlerNamespace::getNoRotate(), false))
	{
		// Level and upright at the caster's position, facing the target.
		Vector const position = caster->getPosition_w();
		// Only the yaw is taken from the direction to the target, so the caster stays upright.
		Transform transform(position);
		transform.yaw_l((target->getPosition_w() - position).theta());
		caster->setTransform_o2p(transform);
	}

	std::shared_ptr<Ability> const ability = GetAbilityQuery::askOnObject(caster, name, nullptr);
	// For the local player, the echo is dropped both when it lacks the ability and when its own
	// client started the activation. Other casters always replay.
	if (caster == ZoneHandlerTargets::findPlayer(connection) && (!ability || ability->isActivatedLocally()))
		return;

	SetAbilityChargeLevelEvent::fire(*caster, name, static_cast<int>(message.getChargeLevel()));
	SetupAbilityActivationEvent::fire(*caster, name, caster->getTransform_o2w(), target);
	OverrideAbilityActivationTargetPositionEvent::fire(*caster, name, message.getTargetPosition());
	ActivateAbilityEvent::fire(*caster, name);
}
