/*
 * Fires a remove-animation-state-modifier event on the object named in the message, with the
 * modifier id from the message.
 */
#include "shared/network/zone/message/RemoveAnimationStateModifierMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace RemoveAnimationStateModifierMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveAnimationStateModifierMessageHandler::RemoveAnimationStateModifierMessageHandler() :
	ZoneMessageHandler("RemoveAnimationStateModifierMessageHandler", &RemoveAnimationStateModifierMessageHandlerNamespace::ms_validator)
{
}

void RemoveAnimationStateModifierMessageHandler::handleMessage(NetworkConnection & connection, RemoveAnimationStateModifierMessage const & message)
{
	// The object id is converted to uint32 for the lookup, so an integer value outside that range
	// would wrap modulo 2^32.
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	// The modifier id gets the same conversion; an unknown object drops the message.
	RemoveAnimationStateModifierEvent::fire(*object, static_cast<uint32>(message.getModifierId()));
}
