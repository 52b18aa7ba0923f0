/*
 * Passes an incoming trade request, with the requester's id, to GameNotificationManager's local
 * event context as TradeRequestEvent. No session is looked up.
 */
#include "shared/network/zone/message/TradeRequestMessageHandler.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/MessageValidator.h"

namespace TradeRequestMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TradeRequestMessageHandler::TradeRequestMessageHandler() :
	ZoneMessageHandler("TradeRequestMessageHandler", &TradeRequestMessageHandlerNamespace::ms_validator)
{
}

void TradeRequestMessageHandler::handleMessage(NetworkConnection & connection, TradeRequestMessage const & message)
{
	// The connection is unused, because the target comes from GameNotificationManager rather than
	// from the connection.
	static_cast<void>(connection);
	// When there is no notification context, the request is dropped.
	if (std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext())
		TradeRequestEvent::get().fire(*notifications, message.getRequesterId());
}
