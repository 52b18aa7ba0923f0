/*
 * Applies a character flag revocation to the object the message names, looked up through this
 * connection. The event fires on the object rather than on the session, with a trailing true where
 * the grant handler passes false.
 */
#include "shared/network/zone/message/CharacterFlagRevokeMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace CharacterFlagRevokeMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CharacterFlagRevokeMessageHandler::CharacterFlagRevokeMessageHandler() :
	ZoneMessageHandler("CharacterFlagRevokeMessageHandler", &CharacterFlagRevokeMessageHandlerNamespace::ms_validator)
{
}

void CharacterFlagRevokeMessageHandler::handleMessage(NetworkConnection & connection, CharacterFlagRevokeMessage const & message)
{
	// The shared_ptr keeps the object alive while listeners run; an id that finds no object drops
	// the revocation.
	if (std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId()))
		RevokeCharacterFlagEvent::get().fire(*object, message.getCharacterFlag(), true);
}
