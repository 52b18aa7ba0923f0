/*
 * Declares the handler for AuctionStatisticsResponseMessage; the class passes itself as the base
 * template's first argument and overrides handleMessage for that message type.
 */
#ifndef INCLUDED_AuctionStatisticsResponseMessageHandler_H
#define INCLUDED_AuctionStatisticsResponseMessageHandler_H

#include "shared/message/AuctionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The auction house's answer, passed on whole.
class AuctionStatisticsResponseMessageHandler : public ZoneMessageHandler<AuctionStatisticsResponseMessageHandler, AuctionStatisticsResponseMessage>
{
public:
	AuctionStatisticsResponseMessageHandler();

protected:
	// The connection picks which session the event goes to.
	void handleMessage(NetworkConnection & connection, AuctionStatisticsResponseMessage const & message) override;
};

#endif
