/*
 * Has a known object play a client-effect event, with a second object as its context.
 */
#include "shared/message/PlayClientEffectEventMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace PlayClientEffectEventMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

PlayClientEffectEventMessageHandler::PlayClientEffectEventMessageHandler() :
	ZoneMessageHandler("PlayClientEffectEventMessageHandler", &PlayClientEffectEventMessageHandlerNamespace::ms_validator)
{
}

void PlayClientEffectEventMessageHandler::handleMessage(NetworkConnection & connection, PlayClientEffectEventMessage const & message)
{
	// The ids and the event id are narrowed to uint32 by static_cast before use. The first object
	// must be found or nothing plays.
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	// Not checked: an unknown second object gives an empty context, and the event still fires.
	std::shared_ptr<Object> const context = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getOtherObjectId()));
	PlayClientEffectEventEvent::fire(*object, context, static_cast<uint32>(message.getEventId()));
}
