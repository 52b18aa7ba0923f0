/*
 * Fires a mission navigation event on the player object of this connection. The message's arrival
 * is the only signal, and none of its contents are read.
 */
#include "shared/network/zone/message/DungeonMissionNavigationMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace DungeonMissionNavigationMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

DungeonMissionNavigationMessageHandler::DungeonMissionNavigationMessageHandler() :
	ZoneMessageHandler("DungeonMissionNavigationMessageHandler", &DungeonMissionNavigationMessageHandlerNamespace::ms_validator)
{
}

void DungeonMissionNavigationMessageHandler::handleMessage(NetworkConnection & connection, DungeonMissionNavigationMessage const & message)
{
	// Marks the parameter as deliberately unused, so the compiler does not warn about it.
	static_cast<void>(message);
	// Without a player object for this connection the message is dropped.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		DungeonMissionNavigationEvent::fire(*player);
}
