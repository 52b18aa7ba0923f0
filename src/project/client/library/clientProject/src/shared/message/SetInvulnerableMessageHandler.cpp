/*
 * Looks up the object the message targets and fires SetInvulnerableEvent on it with the message's
 * invulnerable flag; a target the connection cannot find drops the message with no event.
 */
#include "shared/message/SetInvulnerableMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/ObjectStateEvents.h"

namespace SetInvulnerableMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetInvulnerableMessageHandler::SetInvulnerableMessageHandler() :
	ZoneMessageHandler("SetInvulnerableMessageHandler", &SetInvulnerableMessageHandlerNamespace::ms_validator)
{
}

void SetInvulnerableMessageHandler::handleMessage(NetworkConnection & connection, SetInvulnerableMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getTargetId());
	if (!object)
		return;
	// The flag is passed on as received, true or false.
	SetInvulnerableEvent::fire(*object, message.getInvulnerable());
}
