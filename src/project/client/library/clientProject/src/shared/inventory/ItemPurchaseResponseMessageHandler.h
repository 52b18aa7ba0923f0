#ifndef INCLUDED_ItemPurchaseResponseMessageHandler_H
#define INCLUDED_ItemPurchaseResponseMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The answer to a purchase request, for the status window and the heads-up display.
class ItemPurchaseResponseMessageHandler : public ZoneMessageHandler<ItemPurchaseResponseMessageHandler, ItemPurchaseResponseMessage>
{
public:
	ItemPurchaseResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemPurchaseResponseMessage const & message) override;
};

#endif
