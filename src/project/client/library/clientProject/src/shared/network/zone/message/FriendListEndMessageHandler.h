/*
 * Declares the handler that passes itself and FriendListEndMessage to ZoneMessageHandler,
 * overriding handleMessage to take each decoded end marker.
 */
#ifndef INCLUDED_FriendListEndMessageHandler_H
#define INCLUDED_FriendListEndMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The friend list is complete.
class FriendListEndMessageHandler : public ZoneMessageHandler<FriendListEndMessageHandler, FriendListEndMessage>
{
public:
	FriendListEndMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FriendListEndMessage const & message) override;
};

#endif
