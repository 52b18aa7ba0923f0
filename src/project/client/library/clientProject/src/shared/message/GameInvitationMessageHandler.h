#ifndef INCLUDED_GameInvitationMessageHandler_H
#define INCLUDED_GameInvitationMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Another player invites the local player to a game: "GameInvitationEvent" on the player's
// object with the instance and the dungeon table's row (the empty row for an unknown dungeon).
// Without a player nothing fires.
class GameInvitationMessageHandler : public ZoneMessageHandler<GameInvitationMessageHandler, GameInvitationMessage>
{
public:
	GameInvitationMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GameInvitationMessage const & message) override;
};

#endif
