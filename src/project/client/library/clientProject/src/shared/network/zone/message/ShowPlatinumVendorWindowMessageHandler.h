#ifndef INCLUDED_ShowPlatinumVendorWindowMessageHandler_H
#define INCLUDED_ShowPlatinumVendorWindowMessageHandler_H

#include "shared/message/StoreMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server asks for a platinum vendor (or a dungeon category's); the session model records it.
class ShowPlatinumVendorWindowMessageHandler : public ZoneMessageHandler<ShowPlatinumVendorWindowMessageHandler, ShowPlatinumVendorWindowMessage>
{
public:
	ShowPlatinumVendorWindowMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ShowPlatinumVendorWindowMessage const & message) override;
};

#endif
