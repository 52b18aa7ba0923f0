/*
 * Handles a server notice that an object took off an equipped item. The item is found among
 * equipped items only and unequipped. The local player then gets an optional on-screen notice and
 * a re-sorted inventory. Any other object has the item removed unrecoverably.
 * EquipmentChangedEvent fires in both cases.
 */
#include "shared/inventory/ItemUnequipMessageHandler.h"

#include "shared/core/FormattedString.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/inventory/ItemHandlerTarget.h"

#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace ItemUnequipMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemUnequipMessageHandler::ItemUnequipMessageHandler() :
	ZoneMessageHandler("ItemUnequipMessageHandler", &ItemUnequipMessageHandlerNamespace::ms_validator)
{
}

void ItemUnequipMessageHandler::handleMessage(NetworkConnection & connection, ItemUnequipMessage const & message)
{
	ItemHandlerTarget target;
	if (!target.find(connection, message.getObjectId()))
		return;
	InventoryProperty::Handle inventory(*target.object);
	std::shared_ptr<Item> const item = inventory.findEquippedItem(message.getItemId());
	// An id that is not equipped, even if the item is carried, ends the handler with no event.
	if (!item)
		return;
	inventory.unequip(item);
	if (target.isPlayer)
	{
		// The notice is shown only to the local player, and only when the server flags the
		// requirements.
		if (message.areRequirementsNoLongerMet())
		{
			std::shared_ptr<ItemTemplate const> const & itemTemplate = item->getItemTemplate();
			// At most 510 characters; the name is an argument, never the format.
			char line[512];
			// A missing template yields an empty name in the text rather than a failure.
			FormattedString<512>::sprintf(line, "%s{#} unequipped, requirements no longer met.", itemTemplate ? itemTemplate->getName().c_str() : "");
			SystemMessageEvent::fire(*target.session, line, true, false);
		}
		InventoryProperty::Handle(*target.object).sortInventory();
	}
	else
		InventoryProperty::Handle(*target.object).removeItem(item, false);
	// Fires for both the player and other objects, after the inventory change.
	EquipmentChangedEvent::get().fire(*target.session, message.getObjectId());
}
