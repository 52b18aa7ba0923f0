#ifndef INCLUDED_ServerTrackedEventMessageHandler_H
#define INCLUDED_ServerTrackedEventMessageHandler_H

#include "shared/message/ServerTrackedEventMessage.h"
#include "shared/network/ZoneMessageHandler.h"

// The server asks to hear of a client event: its name, found by CRC in the table of tracked
// events (empty when unknown), goes to the session model with "ServerTrackingRequestEvent".
class ServerTrackedEventMessageHandler : public ZoneMessageHandler<ServerTrackedEventMessageHandler, ServerTrackedEventMessage>
{
public:
	ServerTrackedEventMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ServerTrackedEventMessage const & message) override;
};

#endif
