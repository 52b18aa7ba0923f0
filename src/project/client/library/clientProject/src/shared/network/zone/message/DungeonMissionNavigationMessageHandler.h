#ifndef INCLUDED_DungeonMissionNavigationMessageHandler_H
#define INCLUDED_DungeonMissionNavigationMessageHandler_H

#include "shared/message/MissionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Asks the local player's heads-up display to lead to the dungeon's mission.
class DungeonMissionNavigationMessageHandler : public ZoneMessageHandler<DungeonMissionNavigationMessageHandler, DungeonMissionNavigationMessage>
{
public:
	DungeonMissionNavigationMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DungeonMissionNavigationMessage const & message) override;
};

#endif
