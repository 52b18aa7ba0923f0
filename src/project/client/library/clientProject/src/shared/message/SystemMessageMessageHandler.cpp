/*
 * Maps the message's destination kind to two flags and fires SystemMessageEvent with the text and
 * those flags on the game connection; on a connection that is not a game connection, nothing
 * fires.
 */
#include "shared/message/SystemMessageMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/MessageValidator.h"

namespace SystemMessageMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SystemMessageMessageHandler::SystemMessageMessageHandler() :
	ZoneMessageHandler("SystemMessageMessageHandler", &SystemMessageMessageHandlerNamespace::ms_validator)
{
}

void SystemMessageMessageHandler::handleMessage(NetworkConnection & connection, SystemMessageMessage const & message)
{
	int8 const kind = message.getDestination();
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(SystemMessageEvent::get(), message.getText(), kind == 0 || kind == 2, kind == 1 || kind == 2);
}
