/*
 * Turns a ChatFromServerMessage into a ChatEvent on the connection's session, carrying the speaker
 * id, the sender's name and color and the text, censored by the content filter when the game
 * window's chat filter is on.
 */
#include "shared/message/ChatFromServerMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/math/PackedArgb.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/player/ContentFilter.h"
#include "shared/window/GameWindow.h"

namespace ChatFromServerMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ChatFromServerMessageHandler::ChatFromServerMessageHandler() :
	ZoneMessageHandler("ChatFromServerMessageHandler", &ChatFromServerMessageHandlerNamespace::ms_validator)
{
}

void ChatFromServerMessageHandler::handleMessage(NetworkConnection & connection, ChatFromServerMessage const & message)
{
	// Without a session there is nobody to hear the line, so it is dropped before any filtering.
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// The filter works on a copy: the message stays as it came.
	std::string text = message.getMessage();
	if (GameWindow::getFilterChat())
		ContentFilter::censor(text);
	ChatEvent::get().fire(*session, message.getSpeakerId(), message.getFrom(), message.getFromColor(), text);
}
