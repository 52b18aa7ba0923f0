/*
 * Fires DestroyObjectEvent with the whole message twice: through the game connection, then on the
 * game notification manager's local context; either target may be absent without stopping the
 * other.
 */
#include "shared/message/DestroyObjectMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"

#include "shared/event/EventContext.h"
#include "shared/message/MessageValidator.h"

namespace DestroyObjectMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

DestroyObjectMessageHandler::DestroyObjectMessageHandler() :
	ZoneMessageHandler("DestroyObjectMessageHandler", &DestroyObjectMessageHandlerNamespace::ms_validator)
{
}

void DestroyObjectMessageHandler::handleMessage(NetworkConnection & connection, DestroyObjectMessage const & message)
{
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(DestroyObjectEvent::get(), message);
	// This second fire runs even when the connection is not a game connection.
	if (std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext())
		DestroyObjectEvent::fire(*notifications, message);
}
