/*
 * Handles a cancel-charge message. One call resolves both the object id and the template CRC, the
 * latter as an "abt" file name. CancelChargeAbilityEvent then gets the resolved name, not the raw
 * CRC.
 */
#include "shared/ability/message/CancelChargeAbilityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace CancelChargeAbilityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

CancelChargeAbilityMessageHandler::CancelChargeAbilityMessageHandler() :
	ZoneMessageHandler("CancelChargeAbilityMessageHandler", &CancelChargeAbilityMessageHandlerNamespace::ms_validator)
{
}

void CancelChargeAbilityMessageHandler::handleMessage(NetworkConnection & connection, CancelChargeAbilityMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString name;
	// object and name are outputs of the lookup and are only read after a true return; a false
	// return fires nothing.
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getTemplateNameCrc(), "abt", object, name))
		return;
	CancelChargeAbilityEvent::fire(*object, name);
}
