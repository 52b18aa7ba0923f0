/*
 * Reports a refused character creation to the connection's session. ZoneHandlerTargets maps the
 * result code to a notice name, and the message's parameters go along unchanged.
 */
#include "shared/network/zone/message/CharacterCreateFailureMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace CharacterCreateFailureMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CharacterCreateFailureMessageHandler::CharacterCreateFailureMessageHandler() :
	ZoneMessageHandler("CharacterCreateFailureMessageHandler", &CharacterCreateFailureMessageHandlerNamespace::ms_validator)
{
}

void CharacterCreateFailureMessageHandler::handleMessage(NetworkConnection & connection, CharacterCreateFailureMessage const & message)
{
	// The session is tested inside the if condition, so a connection without one drops the refusal
	// without firing.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		CharacterCreateFailureEvent::fire(*session, ZoneHandlerTargets::getRefusalNoticeName(message.getResult()), message.getParameters());
}
