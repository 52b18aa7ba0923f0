#ifndef INCLUDED_AdjustHealthPotionsMessageHandler_H
#define INCLUDED_AdjustHealthPotionsMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A change of a known object's health potions; each use (a fall) plays "_potion" on it.
class AdjustHealthPotionsMessageHandler : public ZoneMessageHandler<AdjustHealthPotionsMessageHandler, AdjustHealthPotionsMessage>
{
public:
	AdjustHealthPotionsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AdjustHealthPotionsMessage const & message) override;
};

#endif
