#ifndef INCLUDED_CutsceneMessageHandler_H
#define INCLUDED_CutsceneMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The session model plays the named cutscene over the game.
class CutsceneMessageHandler : public ZoneMessageHandler<CutsceneMessageHandler, CutsceneMessage>
{
public:
	CutsceneMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CutsceneMessage const & message) override;
};

#endif
