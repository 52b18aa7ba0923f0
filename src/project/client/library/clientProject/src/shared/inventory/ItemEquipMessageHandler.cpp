#include "shared/inventory/ItemEquipMessageHandler.h"

#include "shared/file/FileSystem.h"
#include "shared/game/InventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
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
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	std::shared_ptr<Object> const object = GetObjectByIdQuery::ask(*session, message.getObjectId());
	if (!object)
		return;
	InventoryProperty::Handle inventory(*object);
	if (!inventory.isValid())
		return;
	std::shared_ptr<Item> item;
	if (GetPlayerQuery::ask(*session) == object)
		item = inventory.findInventoryItem(message.getItemId());
	else
	{
		CrcString itemTemplateName;
		if (FileSystem::findFileNameByCrc(message.getItemTemplateCrc(), "itm", itemTemplateName))
			item = inventory.addItem(itemTemplateName, message.getItemId());
	}
	if (!item)
		return;
	inventory.equip(item);
	EquipmentChangedEvent::get().fire(*session, message.getObjectId());
}
