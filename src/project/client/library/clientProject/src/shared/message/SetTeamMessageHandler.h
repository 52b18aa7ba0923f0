#ifndef INCLUDED_SetTeamMessageHandler_H
#define INCLUDED_SetTeamMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object joins a team: its team property hears the team's name.
class SetTeamMessageHandler : public ZoneMessageHandler<SetTeamMessageHandler, SetTeamMessage>
{
public:
	SetTeamMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetTeamMessage const & message) override;
};

#endif
