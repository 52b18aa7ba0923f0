/*
 * Delivers a private message's sender, sender colour and text as TellEvent to the connection's
 * session and to the game notifications' local context, each only when present.
 */
#include "shared/message/TellMessageHandler.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/math/PackedArgb.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/player/ContentFilter.h"
#include "shared/window/GameWindow.h"

namespace TellMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

TellMessageHandler::TellMessageHandler() :
	ZoneMessageHandler("TellMessageHandler", &TellMessageHandlerNamespace::ms_validator)
{
}

void TellMessageHandler::handleMessage(NetworkConnection & connection, TellMessage const & message)
{
	// A copy: censoring changes this text, never the message, and both events get the same
	// censored copy.
	std::string text = message.getMessage();
	if (GameWindow::getFilterChat())
		ContentFilter::censor(text);
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		TellEvent::get().fire(*session, message.getFrom(), message.getFromColor(), text);
	// Independent of the session: with no session the notifications still hear the tell.
	if (std::shared_ptr<LocalEventContext> const notifications = GameNotificationManager::getLocalEventContext())
		TellEvent::get().fire(*notifications, message.getFrom(), message.getFromColor(), text);
}
