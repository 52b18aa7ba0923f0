#ifndef INCLUDED_MissionProgressMessageHandler_H
#define INCLUDED_MissionProgressMessageHandler_H

#include "shared/message/MissionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The progress of one of the local player's missions; a mission the client has no file of is
// dropped.
class MissionProgressMessageHandler : public ZoneMessageHandler<MissionProgressMessageHandler, MissionProgressMessage>
{
public:
	MissionProgressMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, MissionProgressMessage const & message) override;
};

#endif
