/*
 * Declares the handler that passes itself and RemoveFriendMessage to ZoneMessageHandler,
 * overriding handleMessage.
 */
#ifndef INCLUDED_RemoveFriendMessageHandler_H
#define INCLUDED_RemoveFriendMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A friend, by id, leaves both lists.
class RemoveFriendMessageHandler : public ZoneMessageHandler<RemoveFriendMessageHandler, RemoveFriendMessage>
{
public:
	RemoveFriendMessageHandler();

protected:
	// Receives each decoded removal along with the connection that delivered it.
	void handleMessage(NetworkConnection & connection, RemoveFriendMessage const & message) override;
};

#endif
