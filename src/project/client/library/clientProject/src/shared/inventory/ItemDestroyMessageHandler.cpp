#include "shared/inventory/ItemDestroyMessageHandler.h"

#include "shared/game/InventoryProperty.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"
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
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	std::shared_ptr<Object> const object = GetObjectByIdQuery::ask(*session, message.getObjectId());
	if (!object)
		return;
	InventoryProperty::Handle inventory(*object);
	std::shared_ptr<Item> const item = inventory.findInventoryItem(message.getItemId());
	if (!item)
		return;
	inventory.removeInventoryItem(item, message.isRecoverable());
	ItemDestroyedEvent::get().fire(*session);
}
