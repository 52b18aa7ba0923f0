/*
 * Forwards a purchase-confirmation request to the session as an event. The item template CRC and
 * the vendor CRC are each turned back into file names, among "itm" and "vnd" files respectively.
 * The event also carries the platinum flag.
 */
#include "shared/inventory/ItemPurchaseConfirmationWindowMessageHandler.h"

#include "shared/file/FileSystem.h"
#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace ItemPurchaseConfirmationWindowMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ItemPurchaseConfirmationWindowMessageHandler::ItemPurchaseConfirmationWindowMessageHandler() :
	ZoneMessageHandler("ItemPurchaseConfirmationWindowMessageHandler", &ItemPurchaseConfirmationWindowMessageHandlerNamespace::ms_validator)
{
}

void ItemPurchaseConfirmationWindowMessageHandler::handleMessage(NetworkConnection & connection, ItemPurchaseConfirmationWindowMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	// Without a session the request is dropped before any file lookup.
	if (!session)
		return;
	CrcString itemTemplateName;
	CrcString vendorName;
	// Evaluation stops at the first failure: if the item template is unknown, the vendor is never
	// looked up.
	if (!FileSystem::findFileNameByCrc(message.getItemTemplateCrc(), "itm", itemTemplateName) || !FileSystem::findFileNameByCrc(message.getVendorCrc(), "vnd", vendorName))
		return;
	ItemPurchaseConfirmationWindowMessageEvent::get().fire(*session, itemTemplateName, vendorName, message.getUsePlatinum());
}
