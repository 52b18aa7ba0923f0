#ifndef INCLUDED_FriendListBeginMessageHandler_H
#define INCLUDED_FriendListBeginMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The friend list follows in segments; the social manager starts it afresh.
class FriendListBeginMessageHandler : public ZoneMessageHandler<FriendListBeginMessageHandler, FriendListBeginMessage>
{
public:
	FriendListBeginMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FriendListBeginMessage const & message) override;
};

#endif
