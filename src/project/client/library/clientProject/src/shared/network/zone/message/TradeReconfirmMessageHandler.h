#ifndef INCLUDED_TradeReconfirmMessageHandler_H
#define INCLUDED_TradeReconfirmMessageHandler_H

#include "shared/message/TradeMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Both sides confirmed: the player's own offer and the partner's, for the trade helper to check.
class TradeReconfirmMessageHandler : public ZoneMessageHandler<TradeReconfirmMessageHandler, TradeReconfirmMessage>
{
public:
	TradeReconfirmMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TradeReconfirmMessage const & message) override;
};

#endif
