/*
 * Forwards the platinum log entries and the total count to the session as
 * "ReceivedPlatinumLogDataEvent".
 */
#include "shared/message/PlatinumLogDataResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace PlatinumLogDataResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

PlatinumLogDataResponseMessageHandler::PlatinumLogDataResponseMessageHandler() :
	ZoneMessageHandler("PlatinumLogDataResponseMessageHandler", &PlatinumLogDataResponseMessageHandlerNamespace::ms_validator)
{
}

void PlatinumLogDataResponseMessageHandler::handleMessage(NetworkConnection & connection, PlatinumLogDataResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// The total count is taken from the message as sent, not from the entries' size. Without a
	// session, nothing is fired.
	ReceivedPlatinumLogDataEvent::get().fire(*session, message.getEntries(), message.getTotalCount());
}
