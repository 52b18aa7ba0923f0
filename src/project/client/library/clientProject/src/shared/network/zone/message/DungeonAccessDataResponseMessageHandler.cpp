/*
 * Fires the dungeon access data from the response on the connection's session; a connection
 * without a session drops it.
 */
#include "shared/network/zone/message/DungeonAccessDataResponseMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"

namespace DungeonAccessDataResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

DungeonAccessDataResponseMessageHandler::DungeonAccessDataResponseMessageHandler() :
	ZoneMessageHandler("DungeonAccessDataResponseMessageHandler", &DungeonAccessDataResponseMessageHandlerNamespace::ms_validator)
{
}

void DungeonAccessDataResponseMessageHandler::handleMessage(NetworkConnection & connection, DungeonAccessDataResponseMessage const & message)
{
	// The access data is passed as the message returns it, with no change.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		DungeonAccessDataUpdateEvent::get().fire(*session, message.getAccessData());
}
