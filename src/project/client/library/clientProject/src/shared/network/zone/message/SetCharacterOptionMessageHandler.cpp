/*
 * Delivers a character option change. The object found by the message's object id gets
 * SetCharacterOptionEvent with the option id, the value and two false flags. The game connection
 * then hears EquipmentChangedEvent for that same id.
 */
#include "shared/network/zone/message/SetCharacterOptionMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/GameConnection.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

#include "shared/message/MessageValidator.h"

namespace SetCharacterOptionMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetCharacterOptionMessageHandler::SetCharacterOptionMessageHandler() :
	ZoneMessageHandler("SetCharacterOptionMessageHandler", &SetCharacterOptionMessageHandlerNamespace::ms_validator)
{
}

void SetCharacterOptionMessageHandler::handleMessage(NetworkConnection & connection, SetCharacterOptionMessage const & message)
{
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		SetCharacterOptionEvent::fire(*object, message.getOptionId(), message.getValue(), false, false);
	// Independent of the lookup above, so it also fires for ids the client holds no object for.
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(EquipmentChangedEvent::get(), message.getObjectId());
}
