#ifndef INCLUDED_ShowStatusWindowMessageHandler_H
#define INCLUDED_ShowStatusWindowMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server asks for a page of the status window; one that names an object template no file is
// known for is dropped.
class ShowStatusWindowMessageHandler : public ZoneMessageHandler<ShowStatusWindowMessageHandler, ShowStatusWindowMessage>
{
public:
	ShowStatusWindowMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ShowStatusWindowMessage const & message) override;
};

#endif
