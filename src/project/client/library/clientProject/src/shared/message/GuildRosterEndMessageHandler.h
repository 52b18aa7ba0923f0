/*
 * Declares the handler for roster-end messages, bound to its message type through the
 * ZoneMessageHandler base.
 */
#ifndef INCLUDED_GuildRosterEndMessageHandler_H
#define INCLUDED_GuildRosterEndMessageHandler_H

#include "shared/guild/GuildRosterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A guild's roster is complete.
class GuildRosterEndMessageHandler : public ZoneMessageHandler<GuildRosterEndMessageHandler, GuildRosterEndMessage>
{
public:
	GuildRosterEndMessageHandler();

protected:
	// Fires nothing without a session.
	void handleMessage(NetworkConnection & connection, GuildRosterEndMessage const & message) override;
};

#endif
