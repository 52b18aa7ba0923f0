/*
 * Turns an AddItemToStashMessage into AddItemToStashEvent on the session. For a valid item id, the
 * template's CRC is first resolved to a name and the template fetched. A connection without a
 * session drops the message.
 */
#include "shared/network/zone/message/AddItemToStashMessageHandler.h"

#include "shared/inventory/ItemTemplateList.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/AssetName.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace AddItemToStashMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddItemToStashMessageHandler::AddItemToStashMessageHandler() :
	ZoneMessageHandler("AddItemToStashMessageHandler", &AddItemToStashMessageHandlerNamespace::ms_validator)
{
}

void AddItemToStashMessageHandler::handleMessage(NetworkConnection & connection, AddItemToStashMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	std::shared_ptr<ItemTemplate const> itemTemplate;
	// An invalid id skips the lookup, and the event then carries an empty template pointer.
	if (message.getItemId().isValid())
	{
		// The CRC is resolved among "itm" assets; the text names the context in the warning.
		CrcString const name = AssetName::findOrWarn(message.getItemTemplateCrc(), "itm", "item template, AddItemToStashMessage");
		if (name.isEmpty())
			return;
		itemTemplate = ItemTemplateList::fetch(name);
	}
	AddItemToStashEvent::get().fire(*session, message.getItemId(), itemTemplate);
}
