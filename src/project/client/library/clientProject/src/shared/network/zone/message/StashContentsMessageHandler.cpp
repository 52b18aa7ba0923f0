/*
 * Builds the stash contents for the session. Each entry's template CRC is resolved by AssetName to
 * an item template name, and that template creates an item with the entry's id. The resulting list
 * of id and item pairs fires as StashContentsEvent.
 */
#include "shared/network/zone/message/StashContentsMessageHandler.h"

#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/AssetName.h"
#include "shared/message/MessageRecords.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

#include <utility>
#include <vector>

namespace StashContentsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

StashContentsMessageHandler::StashContentsMessageHandler() :
	ZoneMessageHandler("StashContentsMessageHandler", &StashContentsMessageHandlerNamespace::ms_validator)
{
}

void StashContentsMessageHandler::handleMessage(NetworkConnection & connection, StashContentsMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Checked before any item is built, so no item is created for a connection without a session.
	if (!session)
		return;
	std::vector<std::pair<UniqueId, std::shared_ptr<Item>>> items;
	// Reserves room for every entry; skipped entries only leave the vector shorter than the
	// reservation.
	items.reserve(message.getItems().size());
	for (StashItem const & entry : message.getItems())
	{
		CrcString const name = AssetName::findOrWarn(entry.itemTemplateCrc, "itm", "item template, StashContentsMessage");
		// Entries whose looked-up name is empty get no item. For example, three entries with one
		// empty name give two pairs, still in message order.
		if (!name.isEmpty())
			items.emplace_back(entry.itemId, ItemTemplateList::fetch(name)->createItem(entry.itemId));
	}
	// Fires even when the list is empty, so an empty stash is reported too.
	StashContentsEvent::get().fire(*session, items);
}
