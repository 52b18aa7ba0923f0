#ifndef INCLUDED_UpdateActionPointsMessageHandler_H
#define INCLUDED_UpdateActionPointsMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The local player's action points and the time of the next one; without a player nothing
// happens.
class UpdateActionPointsMessageHandler : public ZoneMessageHandler<UpdateActionPointsMessageHandler, UpdateActionPointsMessage>
{
public:
	UpdateActionPointsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, UpdateActionPointsMessage const & message) override;
};

#endif
