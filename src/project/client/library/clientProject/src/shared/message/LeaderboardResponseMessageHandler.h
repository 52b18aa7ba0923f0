#ifndef INCLUDED_LeaderboardResponseMessageHandler_H
#define INCLUDED_LeaderboardResponseMessageHandler_H

#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A page of a leaderboard: its rows (name, value) go to the session model; the leaderboard and
// class the message names are not passed on.
class LeaderboardResponseMessageHandler : public ZoneMessageHandler<LeaderboardResponseMessageHandler, LeaderboardResponseMessage>
{
public:
	LeaderboardResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, LeaderboardResponseMessage const & message) override;
};

#endif
