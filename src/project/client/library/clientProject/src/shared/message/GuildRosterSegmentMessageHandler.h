#ifndef INCLUDED_GuildRosterSegmentMessageHandler_H
#define INCLUDED_GuildRosterSegmentMessageHandler_H

#include "shared/guild/GuildRosterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Members of a guild's roster, passed on as they came.
class GuildRosterSegmentMessageHandler : public ZoneMessageHandler<GuildRosterSegmentMessageHandler, GuildRosterSegmentMessage>
{
public:
	GuildRosterSegmentMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GuildRosterSegmentMessage const & message) override;
};

#endif
