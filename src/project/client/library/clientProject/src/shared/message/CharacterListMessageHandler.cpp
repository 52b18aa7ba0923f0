/*
 * Passes a CharacterListMessage to the game connection behind the network connection, firing
 * ReceivedCharacterListEvent with the list value cast to uint32, the selected character id and the
 * characters.
 */
#include "shared/message/CharacterListMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/MessageValidator.h"

namespace CharacterListMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

CharacterListMessageHandler::CharacterListMessageHandler() :
	ZoneMessageHandler("CharacterListMessageHandler", &CharacterListMessageHandlerNamespace::ms_validator)
{
}

void CharacterListMessageHandler::handleMessage(NetworkConnection & connection, CharacterListMessage const & message)
{
	// When GameConnection::from gives null, the list is dropped.
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(ReceivedCharacterListEvent::get(), static_cast<uint32>(message.getListValue()), message.getSelectedCharacterId(), message.getCharacters());
}
