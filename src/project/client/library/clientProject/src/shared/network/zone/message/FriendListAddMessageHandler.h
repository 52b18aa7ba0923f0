/*
 * Declares the handler that passes itself and FriendListAddMessage to ZoneMessageHandler and
 * overrides handleMessage.
 */
#ifndef INCLUDED_FriendListAddMessageHandler_H
#define INCLUDED_FriendListAddMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// One friend or friend request joins the lists.
class FriendListAddMessageHandler : public ZoneMessageHandler<FriendListAddMessageHandler, FriendListAddMessage>
{
public:
	FriendListAddMessageHandler();

protected:
	// Receives the decoded message with the connection it came on; the connection selects the
	// session.
	void handleMessage(NetworkConnection & connection, FriendListAddMessage const & message) override;
};

#endif
