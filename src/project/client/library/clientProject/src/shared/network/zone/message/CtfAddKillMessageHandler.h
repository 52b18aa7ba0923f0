#ifndef INCLUDED_CtfAddKillMessageHandler_H
#define INCLUDED_CtfAddKillMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A capture-the-flag kill of a known object, passed on to its player property.
class CtfAddKillMessageHandler : public ZoneMessageHandler<CtfAddKillMessageHandler, CtfAddKillMessage>
{
public:
	CtfAddKillMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CtfAddKillMessage const & message) override;
};

#endif
