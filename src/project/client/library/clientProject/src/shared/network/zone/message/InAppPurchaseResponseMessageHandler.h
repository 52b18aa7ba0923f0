#ifndef INCLUDED_InAppPurchaseResponseMessageHandler_H
#define INCLUDED_InAppPurchaseResponseMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone server's last word on a store purchase: the pending purchase of that store and
// transaction is finished and leaves the list.
class InAppPurchaseResponseMessageHandler : public ZoneMessageHandler<InAppPurchaseResponseMessageHandler, InAppPurchaseResponseMessage>
{
public:
	InAppPurchaseResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, InAppPurchaseResponseMessage const & message) override;
};

#endif
