/*
 * Announces the start of a trade, with the partner's id, to two targets in turn. The connection's
 * session context hears first, then GameNotificationManager's local event context. Each target is
 * skipped on its own when it is absent.
 */
#include "shared/network/zone/message/TradeBeginMessageHandler.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace TradeBeginMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TradeBeginMessageHandler::TradeBeginMessageHandler() :
	ZoneMessageHandler("TradeBeginMessageHandler", &TradeBeginMessageHandlerNamespace::ms_validator)
{
}

void TradeBeginMessageHandler::handleMessage(NetworkConnection & connection, TradeBeginMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		TradeBeginEvent::get().fire(*session, message.getPartnerId());
	// Outside the session branch, so the notifications hear of the trade even without a session.
	if (std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext())
		TradeBeginEvent::get().fire(*notifications, message.getPartnerId());
}
