/*
 * Fires AddAnimationStateModifierEvent with the modifier id on the object the message names.
 * Nothing happens when the session does not know the object.
 */
#include "shared/network/zone/message/AddAnimationStateModifierMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace AddAnimationStateModifierMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddAnimationStateModifierMessageHandler::AddAnimationStateModifierMessageHandler() :
	ZoneMessageHandler("AddAnimationStateModifierMessageHandler", &AddAnimationStateModifierMessageHandlerNamespace::ms_validator)
{
}

void AddAnimationStateModifierMessageHandler::handleMessage(NetworkConnection & connection, AddAnimationStateModifierMessage const & message)
{
	// Both ids are cast to uint32, the width the lookup and the event take. A wider id keeps only
	// its value modulo 2^32.
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	AddAnimationStateModifierEvent::fire(*object, static_cast<uint32>(message.getModifierId()));
}
