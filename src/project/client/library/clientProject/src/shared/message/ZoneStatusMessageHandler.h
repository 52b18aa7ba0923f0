#ifndef INCLUDED_ZoneStatusMessageHandler_H
#define INCLUDED_ZoneStatusMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The standings of a team match, passed to the session model with "ZoneStatusEvent".
class ZoneStatusMessageHandler : public ZoneMessageHandler<ZoneStatusMessageHandler, ZoneStatusMessage>
{
public:
	ZoneStatusMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ZoneStatusMessage const & message) override;
};

#endif
