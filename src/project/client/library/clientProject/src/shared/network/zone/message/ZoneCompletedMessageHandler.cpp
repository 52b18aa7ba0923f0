/*
 * Turns a zone-completed message into ZoneCompletedEvent on the game connection. No field of the
 * message is read, and nothing happens when GameConnection::from yields nothing.
 */
#include "shared/network/zone/message/ZoneCompletedMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/MessageValidator.h"

namespace ZoneCompletedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ZoneCompletedMessageHandler::ZoneCompletedMessageHandler() :
	ZoneMessageHandler("ZoneCompletedMessageHandler", &ZoneCompletedMessageHandlerNamespace::ms_validator)
{
}

void ZoneCompletedMessageHandler::handleMessage(NetworkConnection & connection, ZoneCompletedMessage const &)
{
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(ZoneCompletedEvent::get());
}
