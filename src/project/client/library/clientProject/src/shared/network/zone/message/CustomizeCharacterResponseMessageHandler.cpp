/*
 * Reports a character customisation result to the connection's session as a notice name plus the
 * message's parameters. The event fires for every result code, success included.
 */
#include "shared/network/zone/message/CustomizeCharacterResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace CustomizeCharacterResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

CustomizeCharacterResponseMessageHandler::CustomizeCharacterResponseMessageHandler() :
	ZoneMessageHandler("CustomizeCharacterResponseMessageHandler", &CustomizeCharacterResponseMessageHandlerNamespace::ms_validator)
{
}

void CustomizeCharacterResponseMessageHandler::handleMessage(NetworkConnection & connection, CustomizeCharacterResponseMessage const & message)
{
	// This uses getResultNoticeName, unlike the refusal handlers, which use getRefusalNoticeName;
	// no session means nothing fires.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		CustomizeCharacterResponseEvent::fire(*session, ZoneHandlerTargets::getResultNoticeName(message.getResult()), message.getParameters());
}
