/*
 * Declares the handler for AuctionSearchResponseMessage; the class passes itself as the base
 * template's first argument and overrides handleMessage for that message type.
 */
#ifndef INCLUDED_AuctionSearchResponseMessageHandler_H
#define INCLUDED_AuctionSearchResponseMessageHandler_H

#include "shared/message/AuctionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The auction house's answer, passed on whole.
class AuctionSearchResponseMessageHandler : public ZoneMessageHandler<AuctionSearchResponseMessageHandler, AuctionSearchResponseMessage>
{
public:
	AuctionSearchResponseMessageHandler();

protected:
	// The connection picks which session the event goes to.
	void handleMessage(NetworkConnection & connection, AuctionSearchResponseMessage const & message) override;
};

#endif
