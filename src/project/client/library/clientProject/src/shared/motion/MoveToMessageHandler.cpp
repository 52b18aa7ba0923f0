/*
 * Forwards a move-to message whole to the session model as one event.
 */
#include "shared/motion/MoveToMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace MoveToMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

MoveToMessageHandler::MoveToMessageHandler() :
	ZoneMessageHandler("MoveToMessageHandler", &MoveToMessageHandlerNamespace::ms_validator)
{
}

void MoveToMessageHandler::handleMessage(NetworkConnection & connection, MoveToMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session on this connection the message is dropped.
	if (!session)
		return;
	// The message goes through unchanged; the session model reads its fields.
	ReceivedMoveToEvent::get().fire(*session, message);
}
