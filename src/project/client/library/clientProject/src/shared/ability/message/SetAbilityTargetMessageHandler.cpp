/*
 * Handles an ability-target change. Only the owner object is looked up. SetAbilityTargetEvent gets
 * the target as a raw id, so the target does not have to be known to this client.
 */
#include "shared/ability/message/SetAbilityTargetMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace SetAbilityTargetMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetAbilityTargetMessageHandler::SetAbilityTargetMessageHandler() :
	ZoneMessageHandler("SetAbilityTargetMessageHandler", &SetAbilityTargetMessageHandlerNamespace::ms_validator)
{
}

void SetAbilityTargetMessageHandler::handleMessage(NetworkConnection & connection, SetAbilityTargetMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	// An unknown owner drops the change.
	if (!object)
		return;
	SetAbilityTargetEvent::fire(*object, message.getTargetId());
}
