/*
 * Handles a server notice that an item left an object's inventory. The item is looked up by id in
 * the carried inventory and removed, recoverably if the message says so. ItemDestroyedEvent then
 * fires on the session.
 */
#include "shared/inventory/ItemDestroyMessageHandler.h"

#include "shared/inventory/InventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/inventory/ItemHandlerTarget.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace ItemDestroyMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemDestroyMessageHandler::ItemDestroyMessageHandler() :
	ZoneMessageHandler("ItemDestroyMessageHandler", &ItemDestroyMessageHandlerNamespace::ms_validator)
{
}

void ItemDestroyMessageHandler::handleMessage(NetworkConnection & connection, ItemDestroyMessage const & message)
{
	ItemHandlerTarget target;
	if (!target.find(connection, message.getObjectId()))
		return;
	InventoryProperty::Handle inventory(*target.object);
	std::shared_ptr<Item> const item = inventory.findInventoryItem(message.getItemId());
	// An unknown item id ends the handler without removing anything or firing the event.
	if (!item)
		return;
	inventory.removeItem(item, message.isRecoverable());
	// The event carries no item or object, only the session it fires on.
	ItemDestroyedEvent::get().fire(*target.session);
}
