#ifndef INCLUDED_GuildMemberStatusMessageHandler_H
#define INCLUDED_GuildMemberStatusMessageHandler_H

#include "shared/guild/GuildRosterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// One member of a guild joined, changed or left; the session model keeps the roster.
class GuildMemberStatusMessageHandler : public ZoneMessageHandler<GuildMemberStatusMessageHandler, GuildMemberStatusMessage>
{
public:
	GuildMemberStatusMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GuildMemberStatusMessage const & message) override;
};

#endif
