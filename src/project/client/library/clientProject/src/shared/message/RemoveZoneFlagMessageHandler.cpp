/*
 * Forwards a zone flag to remove to the session as "RemoveZoneFlagEvent".
 */
#include "shared/message/RemoveZoneFlagMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace RemoveZoneFlagMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveZoneFlagMessageHandler::RemoveZoneFlagMessageHandler() :
	ZoneMessageHandler("RemoveZoneFlagMessageHandler", &RemoveZoneFlagMessageHandlerNamespace::ms_validator)
{
}

void RemoveZoneFlagMessageHandler::handleMessage(NetworkConnection & connection, RemoveZoneFlagMessage const & message)
{
	// Without a session for the connection, the flag is not passed on.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		RemoveZoneFlagEvent::fire(*session, message.getZoneFlag());
}
