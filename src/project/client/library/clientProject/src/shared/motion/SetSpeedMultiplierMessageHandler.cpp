/*
 * Passes the server's speed multiplier to one object as a motion event.
 */
#include "shared/motion/SetSpeedMultiplierMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/motion/MotionEvents.h"
#include "shared/object/Object.h"

namespace SetSpeedMultiplierMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetSpeedMultiplierMessageHandler::SetSpeedMultiplierMessageHandler() :
	ZoneMessageHandler("SetSpeedMultiplierMessageHandler", &SetSpeedMultiplierMessageHandlerNamespace::ms_validator)
{
}

void SetSpeedMultiplierMessageHandler::handleMessage(NetworkConnection & connection, SetSpeedMultiplierMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	// A message naming an object this connection cannot find is dropped.
	if (!object)
		return;
	// The multiplier is passed as received; this handler does no range check.
	SetSpeedMultiplierEvent::fire(*object, message.getSpeedMultiplier());
}
