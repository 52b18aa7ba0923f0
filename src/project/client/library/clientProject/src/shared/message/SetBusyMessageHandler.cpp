/*
 * Resolves the object named by the message's network id through the connection and fires
 * SetBusyEvent on it with the message's busy flag; an unknown id drops the message.
 */
#include "shared/message/SetBusyMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/ObjectStateEvents.h"

namespace SetBusyMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetBusyMessageHandler::SetBusyMessageHandler() :
	ZoneMessageHandler("SetBusyMessageHandler", &SetBusyMessageHandlerNamespace::ms_validator)
{
}

void SetBusyMessageHandler::handleMessage(NetworkConnection & connection, SetBusyMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getNetworkId());
	if (!object)
		return;
	SetBusyEvent::fire(*object, message.getBusy());
}
