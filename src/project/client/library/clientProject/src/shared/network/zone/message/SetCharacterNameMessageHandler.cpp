/*
 * Applies a character rename along two separate paths. The object with the message's network id,
 * when the connection can find it, gets SetNameEvent with the new name. The game connection then
 * gets CharacterNameChangedEvent with the second name and the new name, in that order.
 */
#include "shared/network/zone/message/SetCharacterNameMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/GameConnection.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

#include "shared/message/MessageValidator.h"

namespace SetCharacterNameMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetCharacterNameMessageHandler::SetCharacterNameMessageHandler() :
	ZoneMessageHandler("SetCharacterNameMessageHandler", &SetCharacterNameMessageHandlerNamespace::ms_validator)
{
}

void SetCharacterNameMessageHandler::handleMessage(NetworkConnection & connection, SetCharacterNameMessage const & message)
{
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getNetworkId()))
		SetNameEvent::fire(*object, message.getName());
	// Not tied to the lookup above: it runs even when no object was found for the id.
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(CharacterNameChangedEvent::get(), message.getSecondName(), message.getName());
}
