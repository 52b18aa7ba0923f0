/*
 * Passes the server's answer to a purchase request on to the session as ItemPurchaseResponseEvent,
 * carrying only its success flag.
 */
#include "shared/inventory/ItemPurchaseResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace ItemPurchaseResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemPurchaseResponseMessageHandler::ItemPurchaseResponseMessageHandler() :
	ZoneMessageHandler("ItemPurchaseResponseMessageHandler", &ItemPurchaseResponseMessageHandlerNamespace::ms_validator)
{
}

void ItemPurchaseResponseMessageHandler::handleMessage(NetworkConnection & connection, ItemPurchaseResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session for this connection the answer is dropped.
	if (!session)
		return;
	ItemPurchaseResponseEvent::get().fire(*session, message.getSuccess());
}
