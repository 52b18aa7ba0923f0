/*
 * Announces a trade cancel, with the partner's id, first to the connection's session context and
 * then to GameNotificationManager's local event context. A missing target is skipped without
 * affecting the other.
 */
#include "shared/network/zone/message/TradeCancelMessageHandler.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace TradeCancelMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TradeCancelMessageHandler::TradeCancelMessageHandler() :
	ZoneMessageHandler("TradeCancelMessageHandler", &TradeCancelMessageHandlerNamespace::ms_validator)
{
}

void TradeCancelMessageHandler::handleMessage(NetworkConnection & connection, TradeCancelMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		TradeCancelEvent::get().fire(*session, message.getPartnerId());
	// The local shared_ptr keeps the notification context alive while the event fires on it.
	if (std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext())
		TradeCancelEvent::get().fire(*notifications, message.getPartnerId());
}
