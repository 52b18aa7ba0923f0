/*
 * Handles an ability-timer message by finding the object and firing SetAbilityTimerEvent with the
 * timer id and the seconds.
 */
#include "shared/ability/message/SetAbilityTimerMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace SetAbilityTimerMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetAbilityTimerMessageHandler::SetAbilityTimerMessageHandler() :
	ZoneMessageHandler("SetAbilityTimerMessageHandler", &SetAbilityTimerMessageHandlerNamespace::ms_validator)
{
}

void SetAbilityTimerMessageHandler::handleMessage(NetworkConnection & connection, SetAbilityTimerMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	if (!object)
		return;
	// The timer id and seconds are forwarded as received; no range check is made here.
	SetAbilityTimerEvent::fire(*object, message.getTimerId(), message.getSeconds());
}
