#ifndef INCLUDED_AddKillMessageHandler_H
#define INCLUDED_AddKillMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A kill of a known object; when it is the local player, the text its player template lists for
// the new kill count becomes an on-screen notice.
class AddKillMessageHandler : public ZoneMessageHandler<AddKillMessageHandler, AddKillMessage>
{
public:
	AddKillMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddKillMessage const & message) override;
};

#endif
