/*
 * Handles a charge message. The object and the "abt" file name of the template CRC are resolved
 * together, and ChargeAbilityEvent is fired with that name.
 */
#include "shared/ability/message/ChargeAbilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace ChargeAbilityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ChargeAbilityMessageHandler::ChargeAbilityMessageHandler() :
	ZoneMessageHandler("ChargeAbilityMessageHandler", &ChargeAbilityMessageHandlerNamespace::ms_validator)
{
}

void ChargeAbilityMessageHandler::handleMessage(NetworkConnection & connection, ChargeAbilityMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString name;
	// When the lookup reports failure the charge is dropped and nothing is fired.
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getTemplateNameCrc(), "abt", object, name))
		return;
	ChargeAbilityEvent::fire(*object, name);
}
