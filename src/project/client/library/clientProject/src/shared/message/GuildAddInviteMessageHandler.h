#ifndef INCLUDED_GuildAddInviteMessageHandler_H
#define INCLUDED_GuildAddInviteMessageHandler_H

#include "shared/guild/GuildMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The local player is invited into a guild: "GuildAddInviteEvent" on the session model, then
// on the player's object when there is one.
class GuildAddInviteMessageHandler : public ZoneMessageHandler<GuildAddInviteMessageHandler, GuildAddInviteMessage>
{
public:
	GuildAddInviteMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GuildAddInviteMessage const & message) override;
};

#endif
