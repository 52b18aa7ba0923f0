/*
 * Fires ChatMutedEvent with the message's mute time on the game notification manager's local event
 * context; the connection the message came on plays no part.
 */
#include "shared/message/ChatMutedMessageHandler.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/MessageValidator.h"

namespace ChatMutedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ChatMutedMessageHandler::ChatMutedMessageHandler() :
	ZoneMessageHandler("ChatMutedMessageHandler", &ChatMutedMessageHandlerNamespace::ms_validator)
{
}

void ChatMutedMessageHandler::handleMessage(NetworkConnection & connection, ChatMutedMessage const & message)
{
	// The cast only marks the connection parameter as unused.
	static_cast<void>(connection);
	// The shared pointer keeps the context alive while the event fires.
	if (std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext())
		ChatMutedEvent::get().fire(*notifications, message.getMuteTime());
}
