/*
 * Fires the deleted character's id on the connection's session. The handler is bound to
 * DeleteCharacterMessage itself, not to a separate response type.
 */
#include "shared/network/zone/message/DeleteCharacterResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace DeleteCharacterResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

DeleteCharacterResponseMessageHandler::DeleteCharacterResponseMessageHandler() :
	ZoneMessageHandler("DeleteCharacterResponseMessageHandler", &DeleteCharacterResponseMessageHandlerNamespace::ms_validator)
{
}

void DeleteCharacterResponseMessageHandler::handleMessage(NetworkConnection & connection, DeleteCharacterMessage const & message)
{
	// Only the character id is forwarded; without a session the message is dropped.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		DeleteCharacterResponseEvent::fire(*session, message.getCharacterId());
}
