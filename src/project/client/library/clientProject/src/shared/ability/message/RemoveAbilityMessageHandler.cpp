/*
 * Handles ability removal. The object and the "abt" file name of the template CRC are resolved
 * together, and RemoveAbilityEvent gets the name.
 */
#include "shared/ability/message/RemoveAbilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace RemoveAbilityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveAbilityMessageHandler::RemoveAbilityMessageHandler() :
	ZoneMessageHandler("RemoveAbilityMessageHandler", &RemoveAbilityMessageHandlerNamespace::ms_validator)
{
}

void RemoveAbilityMessageHandler::handleMessage(NetworkConnection & connection, RemoveAbilityMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString name;
	// A failed lookup drops the removal and fires nothing.
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getTemplateNameCrc(), "abt", object, name))
		return;
	RemoveAbilityEvent::fire(*object, name);
}
