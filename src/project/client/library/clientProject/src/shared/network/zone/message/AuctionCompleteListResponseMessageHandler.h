/*
 * Declares the zone handler for AuctionCompleteListResponseMessage, registered into the zone table
 * through ZoneMessageHandler.
 */
#ifndef INCLUDED_AuctionCompleteListResponseMessageHandler_H
#define INCLUDED_AuctionCompleteListResponseMessageHandler_H

#include "shared/message/AuctionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The auction house's answer, passed on whole.
class AuctionCompleteListResponseMessageHandler : public ZoneMessageHandler<AuctionCompleteListResponseMessageHandler, AuctionCompleteListResponseMessage>
{
public:
	// Gives the handler its name and its accept-all validator.
	AuctionCompleteListResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AuctionCompleteListResponseMessage const & message) override;
};

#endif
