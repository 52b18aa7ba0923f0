#ifndef INCLUDED_SystemMessageMessageHandler_H
#define INCLUDED_SystemMessageMessageHandler_H

#include "shared/message/ChatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A line of system text: "SystemMessageEvent" shows it as a notice for kind 0, adds it to the
// chat for kind 1, does both for kind 2; any other kind still fires, with both flags clear.
class SystemMessageMessageHandler : public ZoneMessageHandler<SystemMessageMessageHandler, SystemMessageMessage>
{
public:
	SystemMessageMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SystemMessageMessage const & message) override;
};

#endif
