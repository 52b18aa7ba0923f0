#ifndef INCLUDED_GuildSetRankMessageHandler_H
#define INCLUDED_GuildSetRankMessageHandler_H

#include "shared/guild/GuildMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character's new rank, kept on its player property; nothing is told.
class GuildSetRankMessageHandler : public ZoneMessageHandler<GuildSetRankMessageHandler, GuildSetRankMessage>
{
public:
	GuildSetRankMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, GuildSetRankMessage const & message) override;
};

#endif
