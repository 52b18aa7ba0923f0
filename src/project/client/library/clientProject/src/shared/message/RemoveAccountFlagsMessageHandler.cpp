/*
 * Forwards the account flags to remove to the session as "RemoveAccountFlagsEvent".
 */
#include "shared/message/RemoveAccountFlagsMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace RemoveAccountFlagsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveAccountFlagsMessageHandler::RemoveAccountFlagsMessageHandler() :
	ZoneMessageHandler("RemoveAccountFlagsMessageHandler", &RemoveAccountFlagsMessageHandlerNamespace::ms_validator)
{
}

void RemoveAccountFlagsMessageHandler::handleMessage(NetworkConnection & connection, RemoveAccountFlagsMessage const & message)
{
	// The flags go on as the message holds them. With no session for the connection, the message
	// is dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		RemoveAccountFlagsEvent::get().fire(*session, message.getAccountFlags());
}
