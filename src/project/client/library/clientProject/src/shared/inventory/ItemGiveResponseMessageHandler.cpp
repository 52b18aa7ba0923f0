/*
 * Passes the server's answer to a give request on to the session as ItemGiveResponseEvent,
 * carrying only its success flag.
 */
#include "shared/inventory/ItemGiveResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace ItemGiveResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemGiveResponseMessageHandler::ItemGiveResponseMessageHandler() :
	ZoneMessageHandler("ItemGiveResponseMessageHandler", &ItemGiveResponseMessageHandlerNamespace::ms_validator)
{
}

void ItemGiveResponseMessageHandler::handleMessage(NetworkConnection & connection, ItemGiveResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session for this connection the answer is dropped.
	if (!session)
		return;
	ItemGiveResponseEvent::get().fire(*session, message.getSuccess());
}
