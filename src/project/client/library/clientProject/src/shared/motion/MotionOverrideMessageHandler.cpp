/*
 * Turns a forced single-point motion message into the same session event that the other motion
 * handlers use.
 */
#include "shared/motion/MotionOverrideMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace MotionOverrideMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

MotionOverrideMessageHandler::MotionOverrideMessageHandler() :
	ZoneMessageHandler("MotionOverrideMessageHandler", &MotionOverrideMessageHandlerNamespace::ms_validator)
{
}

void MotionOverrideMessageHandler::handleMessage(NetworkConnection & connection, MotionOverrideMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session on this connection the message is dropped.
	if (!session)
		return;
	// The point becomes a one-element path. true is the forced flag that the simple handler passes
	// as false.
	ReceivedMotionEvent::get().fire(*session, message.getObjectId(), MotionPath{message.getPoint()}, message.getFacingPoint(), true);
}
