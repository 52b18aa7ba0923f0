#ifndef INCLUDED_DmAddDeathMessageHandler_H
#define INCLUDED_DmAddDeathMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A deathmatch death of a known object, passed on to its player property.
class DmAddDeathMessageHandler : public ZoneMessageHandler<DmAddDeathMessageHandler, DmAddDeathMessage>
{
public:
	DmAddDeathMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DmAddDeathMessage const & message) override;
};

#endif
