#ifndef INCLUDED_GoalCompletedMessageHandler_H
#define INCLUDED_GoalCompletedMessageHandler_H

#include "shared/message/GoalMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A goal the player completed: the local player hears it, and a goal whose template asks for it
// puts the configured line in front of the player, with or without a player.
class GoalCompletedMessageHandler : public ZoneMessageHandler<GoalCompletedMessageHandler, GoalCompletedMessage>
{
public:
	GoalCompletedMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GoalCompletedMessage const & message) override;
};

#endif
