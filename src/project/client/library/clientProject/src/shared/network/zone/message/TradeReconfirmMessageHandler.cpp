/*
 * Passes the reconfirm step of a trade to the connection's session as TradeReconfirmEvent. It
 * carries the partner's id, the player's own offer and the partner's offer, in that order.
 */
#include "shared/network/zone/message/TradeReconfirmMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace TradeReconfirmMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TradeReconfirmMessageHandler::TradeReconfirmMessageHandler() :
	ZoneMessageHandler("TradeReconfirmMessageHandler", &TradeReconfirmMessageHandlerNamespace::ms_validator)
{
}

void TradeReconfirmMessageHandler::handleMessage(NetworkConnection & connection, TradeReconfirmMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// No session, no event; the notifications are not told either way.
	if (!session)
		return;
	TradeReconfirmEvent::get().fire(*session, message.getPartnerId(), message.getOwnOffer(), message.getPartnerOffer());
}
