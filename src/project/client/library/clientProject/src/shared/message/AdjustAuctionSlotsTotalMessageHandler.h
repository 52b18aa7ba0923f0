/*
 * Header for the zone handler of AdjustAuctionSlotsTotalMessage, declaring its constructor and the
 * typed callback that overrides the ZoneMessageHandler base.
 */
#ifndef INCLUDED_AdjustAuctionSlotsTotalMessageHandler_H
#define INCLUDED_AdjustAuctionSlotsTotalMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A change of a known object's auction slots in all.
class AdjustAuctionSlotsTotalMessageHandler : public ZoneMessageHandler<AdjustAuctionSlotsTotalMessageHandler, AdjustAuctionSlotsTotalMessage>
{
public:
	AdjustAuctionSlotsTotalMessageHandler();

protected:
	// Receives the decoded message together with the connection it arrived on.
	void handleMessage(NetworkConnection & connection, AdjustAuctionSlotsTotalMessage const & message) override;
};

#endif
