/*
 * Fires the character name carried by the response on the connection's session; a connection
 * without a session drops it.
 */
#include "shared/network/zone/message/CharacterNameResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace CharacterNameResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CharacterNameResponseMessageHandler::CharacterNameResponseMessageHandler() :
	ZoneMessageHandler("CharacterNameResponseMessageHandler", &CharacterNameResponseMessageHandlerNamespace::ms_validator)
{
}

void CharacterNameResponseMessageHandler::handleMessage(NetworkConnection & connection, CharacterNameResponseMessage const & message)
{
	// The session is tested inside the if condition, so nothing fires when there is none.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		CharacterNameReceivedEvent::fire(*session, message.getName());
}
