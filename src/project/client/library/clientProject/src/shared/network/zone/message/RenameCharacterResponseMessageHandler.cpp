/*
 * Turns a rename response from the zone connection into RenameCharacterResponseEvent on that
 * connection's session, with the numeric result mapped to a notice name by ZoneHandlerTargets. A
 * connection without a session drops the message.
 */
#include "shared/network/zone/message/RenameCharacterResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace RenameCharacterResponseMessageHandlerNamespace
{
	// Namespace scope gives this validator static lifetime, so the address handed to the base
	// class stays valid for every handler.
	MessageValidatorTrue ms_validator;
}

RenameCharacterResponseMessageHandler::RenameCharacterResponseMessageHandler() :
	ZoneMessageHandler("RenameCharacterResponseMessageHandler", &RenameCharacterResponseMessageHandlerNamespace::ms_validator)
{
}

void RenameCharacterResponseMessageHandler::handleMessage(NetworkConnection & connection, RenameCharacterResponseMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		RenameCharacterResponseEvent::fire(*session, ZoneHandlerTargets::getResultNoticeName(message.getResult()), message.getParameters());
}
