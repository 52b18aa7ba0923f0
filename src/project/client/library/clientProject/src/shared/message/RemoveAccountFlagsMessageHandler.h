#ifndef INCLUDED_RemoveAccountFlagsMessageHandler_H
#define INCLUDED_RemoveAccountFlagsMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Account flags removed, for the session model; no object is needed.
class RemoveAccountFlagsMessageHandler : public ZoneMessageHandler<RemoveAccountFlagsMessageHandler, RemoveAccountFlagsMessage>
{
public:
	RemoveAccountFlagsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RemoveAccountFlagsMessage const & message) override;
};

#endif
