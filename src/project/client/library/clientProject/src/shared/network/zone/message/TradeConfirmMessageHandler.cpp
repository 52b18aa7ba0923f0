/*
 * Passes a trade confirmation to the connection's session as TradeConfirmEvent. It carries the
 * partner's id and whether the side confirmed. The game notifications are not told.
 */
#include "shared/network/zone/message/TradeConfirmMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace TradeConfirmMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TradeConfirmMessageHandler::TradeConfirmMessageHandler() :
	ZoneMessageHandler("TradeConfirmMessageHandler", &TradeConfirmMessageHandlerNamespace::ms_validator)
{
}

void TradeConfirmMessageHandler::handleMessage(NetworkConnection & connection, TradeConfirmMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session the confirmation is dropped.
	if (!session)
		return;
	TradeConfirmEvent::get().fire(*session, message.getPartnerId(), message.isConfirmed());
}
