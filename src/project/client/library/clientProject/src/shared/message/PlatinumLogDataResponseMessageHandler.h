#ifndef INCLUDED_PlatinumLogDataResponseMessageHandler_H
#define INCLUDED_PlatinumLogDataResponseMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The platinum purchase history and the value after it, for the session model.
class PlatinumLogDataResponseMessageHandler : public ZoneMessageHandler<PlatinumLogDataResponseMessageHandler, PlatinumLogDataResponseMessage>
{
public:
	PlatinumLogDataResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, PlatinumLogDataResponseMessage const & message) override;
};

#endif
