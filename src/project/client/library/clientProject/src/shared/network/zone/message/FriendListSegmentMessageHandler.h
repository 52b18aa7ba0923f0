#ifndef INCLUDED_FriendListSegmentMessageHandler_H
#define INCLUDED_FriendListSegmentMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// One segment of the friend list ("FriendList" on the wire), passed on as it came.
class FriendListSegmentMessageHandler : public ZoneMessageHandler<FriendListSegmentMessageHandler, FriendListSegmentMessage>
{
public:
	FriendListSegmentMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FriendListSegmentMessage const & message) override;
};

#endif
