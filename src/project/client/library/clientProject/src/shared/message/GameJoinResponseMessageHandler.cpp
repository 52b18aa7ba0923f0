/*
 * Passes a GameJoinResponseMessage unchanged to the connection's session as GameJoinResponseEvent;
 * with no session nothing happens.
 */
#include "shared/message/GameJoinResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace GameJoinResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GameJoinResponseMessageHandler::GameJoinResponseMessageHandler() :
	ZoneMessageHandler("GameJoinResponseMessageHandler", &GameJoinResponseMessageHandlerNamespace::ms_validator)
{
}

void GameJoinResponseMessageHandler::handleMessage(NetworkConnection & connection, GameJoinResponseMessage const & message)
{
	// The event gets the message itself, so listeners read whichever fields they need from it.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GameJoinResponseEvent::get().fire(*session, message);
}
