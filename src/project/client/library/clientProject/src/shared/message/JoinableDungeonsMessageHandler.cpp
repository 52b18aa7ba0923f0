/*
 * Forwards the message's list of joinable games to the session as "GameListReceivedEvent".
 */
#include "shared/message/JoinableDungeonsMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace JoinableDungeonsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

JoinableDungeonsMessageHandler::JoinableDungeonsMessageHandler() :
	ZoneMessageHandler("JoinableDungeonsMessageHandler", &JoinableDungeonsMessageHandlerNamespace::ms_validator)
{
}

void JoinableDungeonsMessageHandler::handleMessage(NetworkConnection & connection, JoinableDungeonsMessage const & message)
{
	// The list goes on unchanged, empty or not. Without a session for the connection it is
	// dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		GameListReceivedEvent::get().fire(*session, message.getGames());
}
