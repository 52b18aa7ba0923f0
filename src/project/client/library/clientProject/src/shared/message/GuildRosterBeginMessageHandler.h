/*
 * Declares the handler for the start of a guild roster, bound to its message type through the
 * ZoneMessageHandler base.
 */
#ifndef INCLUDED_GuildRosterBeginMessageHandler_H
#define INCLUDED_GuildRosterBeginMessageHandler_H

#include "shared/guild/GuildRosterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A guild's roster follows in segments.
class GuildRosterBeginMessageHandler : public ZoneMessageHandler<GuildRosterBeginMessageHandler, GuildRosterBeginMessage>
{
public:
	GuildRosterBeginMessageHandler();

protected:
	// Fires nothing without a session.
	void handleMessage(NetworkConnection & connection, GuildRosterBeginMessage const & message) override;
};

#endif
