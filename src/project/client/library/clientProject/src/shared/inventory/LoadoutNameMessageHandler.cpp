/*
 * Names one of the local player's loadouts, by index, in its inventory property.
 */
#include "shared/inventory/LoadoutNameMessageHandler.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

namespace LoadoutNameMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

LoadoutNameMessageHandler::LoadoutNameMessageHandler() :
	ZoneMessageHandler("LoadoutNameMessageHandler", &LoadoutNameMessageHandlerNamespace::ms_validator)
{
}

void LoadoutNameMessageHandler::handleMessage(NetworkConnection & connection, LoadoutNameMessage const & message)
{
	// The player is found through the connection, and when none is known the name is dropped.
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	if (player)
		InventoryProperty::Handle(*player).setLoadoutName(message.getLoadoutIndex(), message.getName());
}
