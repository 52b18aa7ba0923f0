#ifndef INCLUDED_TradeCancelMessageHandler_H
#define INCLUDED_TradeCancelMessageHandler_H

#include "shared/message/TradeMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A trade ends: the session model first, then the game notifications when they exist.
class TradeCancelMessageHandler : public ZoneMessageHandler<TradeCancelMessageHandler, TradeCancelMessage>
{
public:
	TradeCancelMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TradeCancelMessage const & message) override;
};

#endif
