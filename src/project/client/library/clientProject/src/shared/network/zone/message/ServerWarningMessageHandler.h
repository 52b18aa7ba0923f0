#ifndef INCLUDED_ServerWarningMessageHandler_H
#define INCLUDED_ServerWarningMessageHandler_H

#include "shared/message/ChatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A warning from the server, shown among the client engine's on-screen warnings after
// "[server] ".
class ServerWarningMessageHandler : public ZoneMessageHandler<ServerWarningMessageHandler, ServerWarningMessage>
{
public:
	ServerWarningMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ServerWarningMessage const & message) override;
};

#endif
