#ifndef INCLUDED_InAppPurchasePrecheckResponseMessageHandler_H
#define INCLUDED_InAppPurchasePrecheckResponseMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The store's pre-check: a purchase token (all zero when refused) and a text, for the purchase window.
class InAppPurchasePrecheckResponseMessageHandler : public ZoneMessageHandler<InAppPurchasePrecheckResponseMessageHandler, InAppPurchasePrecheckResponseMessage>
{
public:
	InAppPurchasePrecheckResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, InAppPurchasePrecheckResponseMessage const & message) override;
};

#endif
