/*
 * Grants an object an ability that the server sent. The object and its "abt" file name are looked
 * up from the message's id and CRC, and the message is dropped if the lookup fails.
 */
#include "shared/ability/message/AddAbilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace AddAbilityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddAbilityMessageHandler::AddAbilityMessageHandler() :
	ZoneMessageHandler("AddAbilityMessageHandler", &AddAbilityMessageHandlerNamespace::ms_validator)
{
}

void AddAbilityMessageHandler::handleMessage(NetworkConnection & connection, AddAbilityMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString name;
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getTemplateNameCrc(), "abt", object, name))
		return;
	AddAbilityEvent::fire(*object, name);
}
