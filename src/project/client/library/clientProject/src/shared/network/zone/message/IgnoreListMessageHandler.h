#ifndef INCLUDED_IgnoreListMessageHandler_H
#define INCLUDED_IgnoreListMessageHandler_H

#include "shared/message/SocialMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The whole ignore list, which replaces the social manager's.
class IgnoreListMessageHandler : public ZoneMessageHandler<IgnoreListMessageHandler, IgnoreListMessage>
{
public:
	IgnoreListMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, IgnoreListMessage const & message) override;
};

#endif
