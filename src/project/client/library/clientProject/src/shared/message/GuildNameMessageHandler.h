#ifndef INCLUDED_GuildNameMessageHandler_H
#define INCLUDED_GuildNameMessageHandler_H

#include "shared/guild/GuildMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character's guild and rank: kept on its player property, then "GuildStatusUpdateEvent"
// on that character alone. An unknown object, or one without the property, is dropped.
class GuildNameMessageHandler : public ZoneMessageHandler<GuildNameMessageHandler, GuildNameMessage>
{
public:
	GuildNameMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GuildNameMessage const & message) override;
};

#endif
