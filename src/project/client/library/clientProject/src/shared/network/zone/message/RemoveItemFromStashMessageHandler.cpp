/*
 * Fires a remove-item-from-stash session event with the item id from the message.
 */
#include "shared/network/zone/message/RemoveItemFromStashMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace RemoveItemFromStashMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveItemFromStashMessageHandler::RemoveItemFromStashMessageHandler() :
	ZoneMessageHandler("RemoveItemFromStashMessageHandler", &RemoveItemFromStashMessageHandlerNamespace::ms_validator)
{
}

void RemoveItemFromStashMessageHandler::handleMessage(NetworkConnection & connection, RemoveItemFromStashMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// With no session no event fires; the item id is passed on without any check against the stash
	// here.
	if (!session)
		return;
	RemoveItemFromStashEvent::get().fire(*session, message.getItemId());
}
