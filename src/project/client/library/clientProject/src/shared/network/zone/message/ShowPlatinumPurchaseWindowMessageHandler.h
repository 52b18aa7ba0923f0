#ifndef INCLUDED_ShowPlatinumPurchaseWindowMessageHandler_H
#define INCLUDED_ShowPlatinumPurchaseWindowMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server asks for the platinum purchase window; the session model records it.
class ShowPlatinumPurchaseWindowMessageHandler : public ZoneMessageHandler<ShowPlatinumPurchaseWindowMessageHandler, ShowPlatinumPurchaseWindowMessage>
{
public:
	ShowPlatinumPurchaseWindowMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ShowPlatinumPurchaseWindowMessage const & message) override;
};

#endif
