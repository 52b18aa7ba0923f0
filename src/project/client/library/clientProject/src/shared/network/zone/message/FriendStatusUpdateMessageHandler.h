#ifndef INCLUDED_FriendStatusUpdateMessageHandler_H
#define INCLUDED_FriendStatusUpdateMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A friend, named by the CRC of the name, came online, went offline or moved ("FriendStatus").
class FriendStatusUpdateMessageHandler : public ZoneMessageHandler<FriendStatusUpdateMessageHandler, FriendStatusMessage>
{
public:
	FriendStatusUpdateMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FriendStatusMessage const & message) override;
};

#endif
