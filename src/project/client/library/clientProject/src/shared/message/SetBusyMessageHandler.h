#ifndef INCLUDED_SetBusyMessageHandler_H
#define INCLUDED_SetBusyMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object is busy or free again; the message's last field is not used.
class SetBusyMessageHandler : public ZoneMessageHandler<SetBusyMessageHandler, SetBusyMessage>
{
public:
	SetBusyMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetBusyMessage const & message) override;
};

#endif
