/*
 * Fires AddDeathEvent on the object named by the message. An id that names no known object is
 * ignored.
 */
#include "shared/message/AddDeathMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace AddDeathMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddDeathMessageHandler::AddDeathMessageHandler() :
	ZoneMessageHandler("AddDeathMessageHandler", &AddDeathMessageHandlerNamespace::ms_validator)
{
}

void AddDeathMessageHandler::handleMessage(NetworkConnection & connection, AddDeathMessage const & message)
{
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		AddDeathEvent::fire(*object);
}
