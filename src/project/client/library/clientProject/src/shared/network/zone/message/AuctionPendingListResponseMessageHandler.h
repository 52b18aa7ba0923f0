/*
 * Declares the zone handler for AuctionPendingListResponseMessage, registered into the zone table
 * through ZoneMessageHandler.
 */
#ifndef INCLUDED_AuctionPendingListResponseMessageHandler_H
#define INCLUDED_AuctionPendingListResponseMessageHandler_H

#include "shared/message/AuctionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The auction house's answer, passed on whole.
class AuctionPendingListResponseMessageHandler : public ZoneMessageHandler<AuctionPendingListResponseMessageHandler, AuctionPendingListResponseMessage>
{
public:
	// Gives the handler its name and its accept-all validator.
	AuctionPendingListResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AuctionPendingListResponseMessage const & message) override;
};

#endif
