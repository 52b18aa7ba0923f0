#ifndef INCLUDED_TradeConfirmMessageHandler_H
#define INCLUDED_TradeConfirmMessageHandler_H

#include "shared/message/TradeMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A side of the trade confirmed or withdrew; the offer it carries is not passed on.
class TradeConfirmMessageHandler : public ZoneMessageHandler<TradeConfirmMessageHandler, TradeConfirmMessage>
{
public:
	TradeConfirmMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TradeConfirmMessage const & message) override;
};

#endif
