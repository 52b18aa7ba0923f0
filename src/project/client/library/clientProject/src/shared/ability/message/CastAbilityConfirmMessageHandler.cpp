/*
 * Handles a cast confirmation. The event goes to the connection's session rather than to an
 * object, firing SetAbilityCastHighlightEvent with the ability CRC and false.
 */
#include "shared/ability/message/CastAbilityConfirmMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace CastAbilityConfirmMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

CastAbilityConfirmMessageHandler::CastAbilityConfirmMessageHandler() :
	ZoneMessageHandler("CastAbilityConfirmMessageHandler", &CastAbilityConfirmMessageHandlerNamespace::ms_validator)
{
}

void CastAbilityConfirmMessageHandler::handleMessage(NetworkConnection & connection, CastAbilityConfirmMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session for the connection the confirmation is dropped.
	if (!session)
		return;
	// The CRC is passed on as received, with no file-name lookup.
	SetAbilityCastHighlightEvent::fire(*session, message.getAbilityNameCrc(), false);
}
