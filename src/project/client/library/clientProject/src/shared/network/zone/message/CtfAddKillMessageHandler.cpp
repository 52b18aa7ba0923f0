/*
 * Fires a capture-the-flag kill event, with no arguments, on the object the message names; the
 * object is looked up through this connection.
 */
#include "shared/network/zone/message/CtfAddKillMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace CtfAddKillMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CtfAddKillMessageHandler::CtfAddKillMessageHandler() :
	ZoneMessageHandler("CtfAddKillMessageHandler", &CtfAddKillMessageHandlerNamespace::ms_validator)
{
}

void CtfAddKillMessageHandler::handleMessage(NetworkConnection & connection, CtfAddKillMessage const & message)
{
	// The shared_ptr keeps the object alive while listeners run; an unknown id drops the message.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		CtfAddKillEvent::fire(*object);
}
