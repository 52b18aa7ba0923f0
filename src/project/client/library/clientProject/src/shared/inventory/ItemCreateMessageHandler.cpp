#include "shared/inventory/ItemCreateMessageHandler.h"

#include "shared/game/InventoryProperty.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/object/Object.h"

namespace ItemCreateMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemCreateMessageHandler::ItemCreateMessageHandler() :
	ZoneMessageHandler("ItemCreateMessageHandler", &ItemCreateMessageHandlerNamespace::ms_validator)
{
}

void ItemCreateMessageHandler::handleMessage(NetworkConnection & connection, ItemCreateMessage const & message)
{
	std::shared_ptr<Object> object;
	CrcString itemTemplateName;
	if (!ZoneHandlerTargets::findObjectAndFile(connection, message.getObjectId(), message.getItemTemplateCrc(), "itm", object, itemTemplateName))
		return;
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	InventoryProperty::Handle inventory(*object);
	if (!session || !inventory.isValid())
		return;
	std::shared_ptr<Item> const item = inventory.addItem(itemTemplateName, message.getItemId());
	// Any other source reads as none of the three.
	int32 const source = message.getSource();
	bool const received = source == 0;
	bool const given = source == 1;
	bool const purchased = source == 2;
	ReceivedItemEvent::get().fire(*session, object, item, received, given, purchased, message.getGiverName());
	ReceivedItemEvent::get().fire(*object, object, item, received, given, purchased, message.getGiverName());

	// A subscriber may have changed the object: look its inventory up again.
	InventoryProperty::Handle after(*object);
	if (ZoneHandlerTargets::findPlayer(connection) == object)
		after.sortInventory();
	else
		after.removeInventoryItem(item, false);
}
