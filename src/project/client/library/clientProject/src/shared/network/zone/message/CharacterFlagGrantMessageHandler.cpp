/*
 * Applies a character flag grant to the object the message names, looked up through this
 * connection. The event fires on the object itself, not on the session, with a trailing false.
 */
#include "shared/network/zone/message/CharacterFlagGrantMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace CharacterFlagGrantMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CharacterFlagGrantMessageHandler::CharacterFlagGrantMessageHandler() :
	ZoneMessageHandler("CharacterFlagGrantMessageHandler", &CharacterFlagGrantMessageHandlerNamespace::ms_validator)
{
}

void CharacterFlagGrantMessageHandler::handleMessage(NetworkConnection & connection, CharacterFlagGrantMessage const & message)
{
	// The shared_ptr keeps the object alive while listeners run; an id that finds no object drops
	// the grant.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		GrantCharacterFlagEvent::get().fire(*object, message.getCharacterFlag(), false);
}
