#ifndef INCLUDED_GameJoinResponseMessageHandler_H
#define INCLUDED_GameJoinResponseMessageHandler_H

#include "shared/message/DungeonMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The zone server's answer to a join, host or quick join, passed whole to the session.
class GameJoinResponseMessageHandler : public ZoneMessageHandler<GameJoinResponseMessageHandler, GameJoinResponseMessage>
{
public:
	GameJoinResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GameJoinResponseMessage const & message) override;
};

#endif
