#ifndef INCLUDED_DmAddKillMessageHandler_H
#define INCLUDED_DmAddKillMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A deathmatch kill of a known object, passed on to its player property.
class DmAddKillMessageHandler : public ZoneMessageHandler<DmAddKillMessageHandler, DmAddKillMessage>
{
public:
	DmAddKillMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DmAddKillMessage const & message) override;
};

#endif
