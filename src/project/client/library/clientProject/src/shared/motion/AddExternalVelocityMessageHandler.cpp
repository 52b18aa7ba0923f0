/*
 * Turns a zone server's external velocity message into an AddExternalVelocityEvent on the object
 * it names, with the message's velocity and facing direction.
 */
#include "shared/motion/AddExternalVelocityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/motion/MotionEvents.h"
#include "shared/object/Object.h"

namespace AddExternalVelocityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddExternalVelocityMessageHandler::AddExternalVelocityMessageHandler() :
	ZoneMessageHandler("AddExternalVelocityMessageHandler", &AddExternalVelocityMessageHandlerNamespace::ms_validator)
{
}

void AddExternalVelocityMessageHandler::handleMessage(NetworkConnection & connection, AddExternalVelocityMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	// A message for an object this connection cannot find is dropped without any warning.
	if (!object)
		return;
	AddExternalVelocityEvent::fire(*object, message.getVelocity(), message.getFacingDirection());
}
