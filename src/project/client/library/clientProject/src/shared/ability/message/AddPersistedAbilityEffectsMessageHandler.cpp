/*
 * Handles the add-persisted-effects message by looking up the message's object through the
 * connection and firing AddPersistedAbilityEffectsEvent on it with the message's effect list. The
 * handler registers with the base under its class name, with the validator from its namespace.
 */
#include "shared/ability/message/AddPersistedAbilityEffectsMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace AddPersistedAbilityEffectsMessageHandlerNamespace
{
	// The validator is handed to the base by address, so it must outlive the handler; a
	// namespace-scope object lives until program exit.
	MessageValidatorTrue ms_validator;
}

AddPersistedAbilityEffectsMessageHandler::AddPersistedAbilityEffectsMessageHandler() :
	ZoneMessageHandler("AddPersistedAbilityEffectsMessageHandler", &AddPersistedAbilityEffectsMessageHandlerNamespace::ms_validator)
{
}

void AddPersistedAbilityEffectsMessageHandler::handleMessage(NetworkConnection & connection, AddPersistedAbilityEffectsMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, message.getObjectId());
	// An id the connection cannot resolve drops the message without a warning, and no event is
	// fired.
	if (!object)
		return;
	AddPersistedAbilityEffectsEvent::fire(*object, message.getEffects());
}
