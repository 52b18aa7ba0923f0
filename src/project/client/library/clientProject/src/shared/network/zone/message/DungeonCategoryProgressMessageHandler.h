#ifndef INCLUDED_DungeonCategoryProgressMessageHandler_H
#define INCLUDED_DungeonCategoryProgressMessageHandler_H

#include "shared/message/DungeonAccessMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The player's progress in a campaign, named through the dungeon category table (empty when the
// table does not know it), for the local player.
class DungeonCategoryProgressMessageHandler : public ZoneMessageHandler<DungeonCategoryProgressMessageHandler, DungeonCategoryProgressMessage>
{
public:
	DungeonCategoryProgressMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DungeonCategoryProgressMessage const & message) override;
};

#endif
