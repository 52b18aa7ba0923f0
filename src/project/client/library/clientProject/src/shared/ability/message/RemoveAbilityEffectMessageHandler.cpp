/*
 * Handles effect removal. The object and the "aet" file name are resolved in one call, and then
 * RemoveAbilityEffectEvent is fired. The event takes three out-parameters, so locals have to be
 * supplied even though their values are thrown away once the fire returns.
 */
#include "shared/ability/message/RemoveAbilityEffectMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace RemoveAbilityEffectMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveAbilityEffectMessageHandler::RemoveAbilityEffectMessageHandler() :
	ZoneMessageHandler("RemoveAbilityEffectMessageHandler", &RemoveAbilityEffectMessageHandlerNamespace::ms_validator)
{
}

void RemoveAbilityEffectMessageHandler::handleMessage(NetworkConnection & connection, RemoveAbilityEffectMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString name;
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getTemplateNameCrc(), "aet", object, name))
		return;
	// What the effect property writes back is not used here.
	bool removed = false;
	float secondsLeft = 0.0f;
	int32 persistType = 0;
	// If no listener writes the outputs, they keep the defaults false, 0 and 0.
	RemoveAbilityEffectEvent::fire(*object, name, removed, secondsLeft, persistType);
}
