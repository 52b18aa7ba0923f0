/*
 * Fires a campaign progress event on the player object of this connection. The category CRC is
 * turned into a name through DungeonCategoryTable, and the progress value is passed unchanged.
 */
#include "shared/network/zone/message/DungeonCategoryProgressMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace DungeonCategoryProgressMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

DungeonCategoryProgressMessageHandler::DungeonCategoryProgressMessageHandler() :
	ZoneMessageHandler("DungeonCategoryProgressMessageHandler", &DungeonCategoryProgressMessageHandlerNamespace::ms_validator)
{
}

void DungeonCategoryProgressMessageHandler::handleMessage(NetworkConnection & connection, DungeonCategoryProgressMessage const & message)
{
	// The target is the connection's player, not an object id from the message. Unlike the bark
	// handler, the looked-up name is not checked, so the event fires whatever the table returns.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		DungeonCategoryProgressEvent::fire(*player, DungeonCategoryTable::getCategoryName(message.getCategoryCrc()), message.getProgress());
}
