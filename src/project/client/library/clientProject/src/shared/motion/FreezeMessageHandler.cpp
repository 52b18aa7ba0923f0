/*
 * Applies a server freeze to one object by firing two motion events on it.
 */
#include "shared/motion/FreezeMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/motion/MotionEvents.h"
#include "shared/object/Object.h"

namespace FreezeMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FreezeMessageHandler::FreezeMessageHandler() :
	ZoneMessageHandler("FreezeMessageHandler", &FreezeMessageHandlerNamespace::ms_validator)
{
}

void FreezeMessageHandler::handleMessage(NetworkConnection & connection, FreezeMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	// A message naming an object this connection cannot find is dropped, so neither event fires.
	if (!object)
		return;
	// The stop position and facing point go first and the velocity second, both on the same
	// object.
	FreezeEvent::fire(*object, message.getPosition(), message.getFacingPoint());
	SetExternalVelocityEvent::fire(*object, message.getVelocity());
}
