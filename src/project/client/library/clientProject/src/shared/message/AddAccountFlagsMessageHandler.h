#ifndef INCLUDED_AddAccountFlagsMessageHandler_H
#define INCLUDED_AddAccountFlagsMessageHandler_H

#include "shared/message/AccountMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Account flags added, for the session model; no object is needed.
class AddAccountFlagsMessageHandler : public ZoneMessageHandler<AddAccountFlagsMessageHandler, AddAccountFlagsMessage>
{
public:
	AddAccountFlagsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddAccountFlagsMessage const & message) override;
};

#endif
