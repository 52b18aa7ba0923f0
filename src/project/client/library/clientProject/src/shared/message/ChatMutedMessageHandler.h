#ifndef INCLUDED_ChatMutedMessageHandler_H
#define INCLUDED_ChatMutedMessageHandler_H

#include "shared/message/ChatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The player may not chat for the seconds given: "ChatMutedEvent" on the game notifications'
// context only; without one nobody hears it.
class ChatMutedMessageHandler : public ZoneMessageHandler<ChatMutedMessageHandler, ChatMutedMessage>
{
public:
	ChatMutedMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ChatMutedMessage const & message) override;
};

#endif
