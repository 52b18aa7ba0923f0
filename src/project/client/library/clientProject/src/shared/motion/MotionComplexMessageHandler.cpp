/*
 * Turns a multi-point motion message into a session event and leaves the object lookup to the
 * session model.
 */
#include "shared/motion/MotionComplexMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace MotionComplexMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

MotionComplexMessageHandler::MotionComplexMessageHandler() :
	ZoneMessageHandler("MotionComplexMessageHandler", &MotionComplexMessageHandlerNamespace::ms_validator)
{
}

void MotionComplexMessageHandler::handleMessage(NetworkConnection & connection, MotionComplexMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session on this connection the message is dropped.
	if (!session)
		return;
	// The object id goes on unresolved, and false marks the motion as not forced.
	ReceivedMotionEvent::get().fire(*session, message.getObjectId(), message.getPath(), message.getFacingPoint(), false);
}
