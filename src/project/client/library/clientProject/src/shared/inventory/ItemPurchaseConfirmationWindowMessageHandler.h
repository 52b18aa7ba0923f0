#ifndef INCLUDED_ItemPurchaseConfirmationWindowMessageHandler_H
#define INCLUDED_ItemPurchaseConfirmationWindowMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server asks the player to confirm a purchase from a vendor; passed on only when both the
// item template and the vendor are files the client knows.
class ItemPurchaseConfirmationWindowMessageHandler : public ZoneMessageHandler<ItemPurchaseConfirmationWindowMessageHandler, ItemPurchaseConfirmationWindowMessage>
{
public:
	ItemPurchaseConfirmationWindowMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemPurchaseConfirmationWindowMessage const & message) override;
};

#endif
