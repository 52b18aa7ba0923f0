#ifndef INCLUDED_AddToIgnoreListResponseMessageHandler_H
#define INCLUDED_AddToIgnoreListResponseMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server ignores a name for the player; the social manager adds it to its list.
class AddToIgnoreListResponseMessageHandler : public ZoneMessageHandler<AddToIgnoreListResponseMessageHandler, AddToIgnoreListResponseMessage>
{
public:
	AddToIgnoreListResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddToIgnoreListResponseMessage const & message) override;
};

#endif
