/*
 * Fires a capture-the-flag goal event, with no arguments, on the object the message names; the
 * object is looked up through this connection.
 */
#include "shared/network/zone/message/CtfAddGoalMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace CtfAddGoalMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CtfAddGoalMessageHandler::CtfAddGoalMessageHandler() :
	ZoneMessageHandler("CtfAddGoalMessageHandler", &CtfAddGoalMessageHandlerNamespace::ms_validator)
{
}

void CtfAddGoalMessageHandler::handleMessage(NetworkConnection & connection, CtfAddGoalMessage const & message)
{
	// The shared_ptr keeps the object alive while listeners run; an unknown id drops the message.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		CtfAddGoalEvent::fire(*object);
}
