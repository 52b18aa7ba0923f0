/*
 * Forwards added account flags to the session as AddAccountFlagsEvent. When the connection has no
 * session, the flags are dropped.
 */
#include "shared/message/AddAccountFlagsMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace AddAccountFlagsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddAccountFlagsMessageHandler::AddAccountFlagsMessageHandler() :
	ZoneMessageHandler("AddAccountFlagsMessageHandler", &AddAccountFlagsMessageHandlerNamespace::ms_validator)
{
}

void AddAccountFlagsMessageHandler::handleMessage(NetworkConnection & connection, AddAccountFlagsMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		AddAccountFlagsEvent::get().fire(*session, message.getAccountFlags());
}
