/*
 * Forwards an added zone flag to the session as AddZoneFlagEvent, or drops it when there is no
 * session.
 */
#include "shared/message/AddZoneFlagMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace AddZoneFlagMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddZoneFlagMessageHandler::AddZoneFlagMessageHandler() :
	ZoneMessageHandler("AddZoneFlagMessageHandler", &AddZoneFlagMessageHandlerNamespace::ms_validator)
{
}

void AddZoneFlagMessageHandler::handleMessage(NetworkConnection & connection, AddZoneFlagMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		AddZoneFlagEvent::fire(*session, message.getZoneFlag());
}
