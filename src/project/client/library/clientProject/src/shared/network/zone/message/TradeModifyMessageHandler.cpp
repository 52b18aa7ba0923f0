/*
 * Passes the partner's changed offer, together with the partner's id, to the connection's session
 * as TradeModifyEvent. A connection without a session drops it.
 */
#include "shared/network/zone/message/TradeModifyMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace TradeModifyMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TradeModifyMessageHandler::TradeModifyMessageHandler() :
	ZoneMessageHandler("TradeModifyMessageHandler", &TradeModifyMessageHandlerNamespace::ms_validator)
{
}

void TradeModifyMessageHandler::handleMessage(NetworkConnection & connection, TradeModifyMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Unlike a trade start or cancel, no notification context is told.
	if (!session)
		return;
	TradeModifyEvent::get().fire(*session, message.getPartnerId(), message.getOffer());
}
