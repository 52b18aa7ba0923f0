#ifndef INCLUDED_AdjustManaPotionsMessageHandler_H
#define INCLUDED_AdjustManaPotionsMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A change of a known object's mana potions; each use (a fall) plays "_potion" on it.
class AdjustManaPotionsMessageHandler : public ZoneMessageHandler<AdjustManaPotionsMessageHandler, AdjustManaPotionsMessage>
{
public:
	AdjustManaPotionsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AdjustManaPotionsMessage const & message) override;
};

#endif
