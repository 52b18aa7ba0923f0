/*
 * Handles a server notice that an item was created in an object's inventory. It resolves the
 * object and the item template, adds the item, and announces it through ReceivedItemEvent on the
 * session and then on the object. Afterwards the local player's inventory is re-sorted, and any
 * other object loses the item again.
 */
#include "shared/inventory/ItemCreateMessageHandler.h"

#include "shared/file/FileSystem.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/inventory/ItemHandlerTarget.h"
#include "shared/message/MessageValidator.h"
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
	ItemHandlerTarget target;
	CrcString itemTemplateName;
	// The message is dropped if the object, its inventory or the session is missing, or if the
	// template CRC matches no known "itm" file.
	if (!target.find(connection, message.getObjectId()) || !FileSystem::findFileNameByCrc(message.getItemTemplateCrc(), "itm", itemTemplateName))
		return;
	EventContextOwner & session = *target.session;
	std::shared_ptr<Object> const & object = target.object;
	std::shared_ptr<Item> const item = InventoryProperty::Handle(*object).addItem(itemTemplateName, message.getItemId());
	// Any other source reads as none of the three.
	int32 const source = message.getSource();
	// For example, source 1 gives received false, given true and purchased false, and source 7
	// gives all three false.
	bool const received = source == 0;
	bool const given = source == 1;
	bool const purchased = source == 2;
	ReceivedItemEvent::get().fire(session, object, item, received, given, purchased, message.getGiverName());
	// The same event and arguments fire on the session first, then on the object itself.
	ReceivedItemEvent::get().fire(*object, object, item, received, given, purchased, message.getGiverName());

	// A subscriber may have changed the object: look its inventory up again.
	InventoryProperty::Handle after(*object);
	// For another object the item exists only while the events run and is removed unrecoverably
	// right after them.
	if (target.isPlayer)
		after.sortInventory();
	else
		after.removeItem(item, false);
}
