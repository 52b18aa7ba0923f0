/*
 * Turns a single-point motion message into the session's motion event and leaves the object lookup
 * to the session model.
 */
#include "shared/motion/MotionSimpleMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace MotionSimpleMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

MotionSimpleMessageHandler::MotionSimpleMessageHandler() :
	ZoneMessageHandler("MotionSimpleMessageHandler", &MotionSimpleMessageHandlerNamespace::ms_validator)
{
}

void MotionSimpleMessageHandler::handleMessage(NetworkConnection & connection, MotionSimpleMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session on this connection the message is dropped.
	if (!session)
		return;
	// The point is wrapped as a one-element path, and false marks the motion as not forced.
	ReceivedMotionEvent::get().fire(*session, message.getObjectId(), MotionPath{message.getPoint()}, message.getFacingPoint(), false);
}
