/*
 * Fires a capture-the-flag death event, with no arguments, on the object the message names; the
 * object is looked up through this connection.
 */
#include "shared/network/zone/message/CtfAddDeathMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace CtfAddDeathMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CtfAddDeathMessageHandler::CtfAddDeathMessageHandler() :
	ZoneMessageHandler("CtfAddDeathMessageHandler", &CtfAddDeathMessageHandlerNamespace::ms_validator)
{
}

void CtfAddDeathMessageHandler::handleMessage(NetworkConnection & connection, CtfAddDeathMessage const & message)
{
	// The shared_ptr keeps the object alive while listeners run; an unknown id drops the message.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		CtfAddDeathEvent::fire(*object);
}
