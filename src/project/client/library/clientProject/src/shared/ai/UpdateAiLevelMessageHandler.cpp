/*
 * Turns each UpdateAiLevelMessage into an UpdateAiLevelEvent on the addressed object, where
 * subscribers such as ClientAiProperty apply the level and health. A message for an object the
 * connection cannot find is dropped.
 */
#include "shared/ai/UpdateAiLevelMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace UpdateAiLevelMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UpdateAiLevelMessageHandler::UpdateAiLevelMessageHandler() :
	ZoneMessageHandler("UpdateAiLevelMessageHandler", &UpdateAiLevelMessageHandlerNamespace::ms_validator)
{
}

void UpdateAiLevelMessageHandler::handleMessage(NetworkConnection & connection, UpdateAiLevelMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	UpdateAiLevelEvent::fire(*object, message.getLevel(), message.getHealth());
}
