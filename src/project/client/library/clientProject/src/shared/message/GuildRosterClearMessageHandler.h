/*
 * Declares the handler for roster-clear messages, bound to its message type through the
 * ZoneMessageHandler base.
 */
#ifndef INCLUDED_GuildRosterClearMessageHandler_H
#define INCLUDED_GuildRosterClearMessageHandler_H

#include "shared/guild/GuildRosterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A guild's roster is empty.
class GuildRosterClearMessageHandler : public ZoneMessageHandler<GuildRosterClearMessageHandler, GuildRosterClearMessage>
{
public:
	GuildRosterClearMessageHandler();

protected:
	// Fires nothing without a session.
	void handleMessage(NetworkConnection & connection, GuildRosterClearMessage const & message) override;
};

#endif
