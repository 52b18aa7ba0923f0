#ifndef INCLUDED_TradeRequestMessageHandler_H
#define INCLUDED_TradeRequestMessageHandler_H

#include "shared/message/TradeMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Another player asks to trade: for the game notifications only (nobody hears it without them).
class TradeRequestMessageHandler : public ZoneMessageHandler<TradeRequestMessageHandler, TradeRequestMessage>
{
public:
	TradeRequestMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TradeRequestMessage const & message) override;
};

#endif
