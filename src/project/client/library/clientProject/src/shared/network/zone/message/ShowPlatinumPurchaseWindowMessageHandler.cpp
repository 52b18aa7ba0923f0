/*
 * Forwards the server's request for the platinum purchase window as
 * ShowPlatinumPurchaseWindowEvent on the connection's session. No field of the message is read.
 */
#include "shared/network/zone/message/ShowPlatinumPurchaseWindowMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace ShowPlatinumPurchaseWindowMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ShowPlatinumPurchaseWindowMessageHandler::ShowPlatinumPurchaseWindowMessageHandler() :
	ZoneMessageHandler("ShowPlatinumPurchaseWindowMessageHandler", &ShowPlatinumPurchaseWindowMessageHandlerNamespace::ms_validator)
{
}

void ShowPlatinumPurchaseWindowMessageHandler::handleMessage(NetworkConnection & connection, ShowPlatinumPurchaseWindowMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session there is no event; the request is dropped.
	if (!session)
		return;
	// Only marks the message as used; the event takes no data from it.
	static_cast<void>(message);
	ShowPlatinumPurchaseWindowEvent::get().fire(*session);
}
