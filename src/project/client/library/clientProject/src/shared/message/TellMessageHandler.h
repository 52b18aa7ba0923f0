#ifndef INCLUDED_TellMessageHandler_H
#define INCLUDED_TellMessageHandler_H

#include "shared/message/ChatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A private message to the player: "TellEvent" on the session model, then on the game
// notifications' context when there is one, both with the same text (filtered as chat is).
class TellMessageHandler : public ZoneMessageHandler<TellMessageHandler, TellMessage>
{
public:
	TellMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TellMessage const & message) override;
};

#endif
