/*
 * Forwards the server's request for a platinum vendor window to the connection's session as
 * ShowPlatinumVendorWindowEvent. It carries the message's first and second names, in that order.
 */
#include "shared/network/zone/message/ShowPlatinumVendorWindowMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace ShowPlatinumVendorWindowMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ShowPlatinumVendorWindowMessageHandler::ShowPlatinumVendorWindowMessageHandler() :
	ZoneMessageHandler("ShowPlatinumVendorWindowMessageHandler", &ShowPlatinumVendorWindowMessageHandlerNamespace::ms_validator)
{
}

void ShowPlatinumVendorWindowMessageHandler::handleMessage(NetworkConnection & connection, ShowPlatinumVendorWindowMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// A connection without a session drops the request silently, and no other target is told.
	if (!session)
		return;
	ShowPlatinumVendorWindowEvent::get().fire(*session, message.getFirstName(), message.getSecondName());
}
