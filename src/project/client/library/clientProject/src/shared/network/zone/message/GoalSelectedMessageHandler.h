#ifndef INCLUDED_GoalSelectedMessageHandler_H
#define INCLUDED_GoalSelectedMessageHandler_H

#include "shared/message/GoalMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The goal the player selected, for the local player.
class GoalSelectedMessageHandler : public ZoneMessageHandler<GoalSelectedMessageHandler, GoalSelectedMessage>
{
public:
	GoalSelectedMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GoalSelectedMessage const & message) override;
};

#endif
