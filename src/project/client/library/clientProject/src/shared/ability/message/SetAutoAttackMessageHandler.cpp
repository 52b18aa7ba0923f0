/*
 * Handles an auto-attack switch by finding the object and firing SetAutoAttackEvent with the
 * message's on flag.
 */
#include "shared/ability/message/SetAutoAttackMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace SetAutoAttackMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetAutoAttackMessageHandler::SetAutoAttackMessageHandler() :
	ZoneMessageHandler("SetAutoAttackMessageHandler", &SetAutoAttackMessageHandlerNamespace::ms_validator)
{
}

void SetAutoAttackMessageHandler::handleMessage(NetworkConnection & connection, SetAutoAttackMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// The flag is forwarded as received, whether or not it differs from the current state.
	SetAutoAttackEvent::fire(*object, message.isOn());
}
