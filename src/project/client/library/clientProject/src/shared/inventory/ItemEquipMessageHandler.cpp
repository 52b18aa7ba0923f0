/*
 * Handles a server notice that an object equipped an item. For the local player the item must
 * already be in its inventory. For another object a new item is built from the template CRC. The
 * item is then equipped and EquipmentChangedEvent fires with the object id.
 */
#include "shared/inventory/ItemEquipMessageHandler.h"

#include "shared/file/FileSystem.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/inventory/ItemHandlerTarget.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace ItemEquipMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemEquipMessageHandler::ItemEquipMessageHandler() :
	ZoneMessageHandler("ItemEquipMessageHandler", &ItemEquipMessageHandlerNamespace::ms_validator)
{
}

void ItemEquipMessageHandler::handleMessage(NetworkConnection & connection, ItemEquipMessage const & message)
{
	ItemHandlerTarget target;
	if (!target.find(connection, message.getObjectId()))
		return;
	InventoryProperty::Handle inventory(*target.object);
	std::shared_ptr<Item> item;
	// The template CRC is used only for other objects, and the local player's equip goes by item
	// id alone.
	if (target.isPlayer)
		item = inventory.findInventoryItem(message.getItemId());
	else
	{
		CrcString itemTemplateName;
		if (FileSystem::findFileNameByCrc(message.getItemTemplateCrc(), "itm", itemTemplateName))
			item = inventory.addItem(itemTemplateName, message.getItemId());
	}
	// Either path can fail, through an unknown item id or an unknown template, and then nothing is
	// equipped and no event fires.
	if (!item)
		return;
	inventory.equip(item);
	EquipmentChangedEvent::get().fire(*target.session, message.getObjectId());
}
