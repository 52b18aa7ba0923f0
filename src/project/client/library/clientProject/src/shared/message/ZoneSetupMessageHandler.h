#ifndef INCLUDED_ZoneSetupMessageHandler_H
#define INCLUDED_ZoneSetupMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone the player enters: "ZoneSetupEvent" with the dungeon's and the mission's file
// names (the mission's found by CRC, ".mis"; empty for 0 or an unknown one, which warns).
class ZoneSetupMessageHandler : public ZoneMessageHandler<ZoneSetupMessageHandler, ZoneSetupMessage>
{
public:
	ZoneSetupMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ZoneSetupMessage const & message) override;
};

#endif
