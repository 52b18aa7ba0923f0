#ifndef INCLUDED_TradeBeginMessageHandler_H
#define INCLUDED_TradeBeginMessageHandler_H

#include "shared/message/TradeMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A trade starts: the session model first, then the game notifications when they exist.
class TradeBeginMessageHandler : public ZoneMessageHandler<TradeBeginMessageHandler, TradeBeginMessage>
{
public:
	TradeBeginMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TradeBeginMessage const & message) override;
};

#endif
