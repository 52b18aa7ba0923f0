#ifndef INCLUDED_SetKillContinuityMessageHandler_H
#define INCLUDED_SetKillContinuityMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The local player's kill continuity; without a player nothing happens.
class SetKillContinuityMessageHandler : public ZoneMessageHandler<SetKillContinuityMessageHandler, SetKillContinuityMessage>
{
public:
	SetKillContinuityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetKillContinuityMessage const & message) override;
};

#endif
