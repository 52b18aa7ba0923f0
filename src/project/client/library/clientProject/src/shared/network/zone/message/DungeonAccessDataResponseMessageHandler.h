#ifndef INCLUDED_DungeonAccessDataResponseMessageHandler_H
#define INCLUDED_DungeonAccessDataResponseMessageHandler_H

#include "shared/message/DungeonAccessMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Whether the player may enter dungeons, for the session model's dungeon-access cache.
class DungeonAccessDataResponseMessageHandler : public ZoneMessageHandler<DungeonAccessDataResponseMessageHandler, DungeonAccessDataResponseMessage>
{
public:
	DungeonAccessDataResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DungeonAccessDataResponseMessage const & message) override;
};

#endif
