/*
 * Handles an expired persistent effect: it finds the object and fires
 * PersistentAbilityEffectExpiredEvent with the effect name the message carries. No "aet" lookup is
 * made here, unlike the remove-effect handler. The name is passed on as the message gives it.
 */
#include "shared/ability/message/PersistentAbilityEffectExpiredMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace PersistentAbilityEffectExpiredMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

PersistentAbilityEffectExpiredMessageHandler::PersistentAbilityEffectExpiredMessageHandler() :
	ZoneMessageHandler("PersistentAbilityEffectExpiredMessageHandler", &PersistentAbilityEffectExpiredMessageHandlerNamespace::ms_validator)
{
}

void PersistentAbilityEffectExpiredMessageHandler::handleMessage(NetworkConnection & connection, PersistentAbilityEffectExpiredMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	// Unknown objects drop the notice.
	if (!object)
		return;
	PersistentAbilityEffectExpiredEvent::fire(*object, message.getEffectName());
}
