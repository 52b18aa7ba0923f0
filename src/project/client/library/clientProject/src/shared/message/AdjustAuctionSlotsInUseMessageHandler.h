/*
 * Declares the zone message handler for AdjustAuctionSlotsInUseMessage, keyed on that message
 * type.
 */
#ifndef INCLUDED_AdjustAuctionSlotsInUseMessageHandler_H
#define INCLUDED_AdjustAuctionSlotsInUseMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A change of a known object's auction slots in use.
class AdjustAuctionSlotsInUseMessageHandler : public ZoneMessageHandler<AdjustAuctionSlotsInUseMessageHandler, AdjustAuctionSlotsInUseMessage>
{
public:
	AdjustAuctionSlotsInUseMessageHandler();

protected:
	// Called for each arriving message of this type with the connection it came on.
	void handleMessage(NetworkConnection & connection, AdjustAuctionSlotsInUseMessage const & message) override;
};

#endif
