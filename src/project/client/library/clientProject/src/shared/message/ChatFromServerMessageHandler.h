#ifndef INCLUDED_ChatFromServerMessageHandler_H
#define INCLUDED_ChatFromServerMessageHandler_H

#include "shared/message/ChatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A line another player said: "ChatEvent" on the session model, with the content filter's
// copy of the text when the player keeps chat filtered.
class ChatFromServerMessageHandler : public ZoneMessageHandler<ChatFromServerMessageHandler, ChatFromServerMessage>
{
public:
	ChatFromServerMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ChatFromServerMessage const & message) override;
};

#endif
