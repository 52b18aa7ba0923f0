#ifndef INCLUDED_ItemGiveResponseMessageHandler_H
#define INCLUDED_ItemGiveResponseMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The answer to a give request, for the status window.
class ItemGiveResponseMessageHandler : public ZoneMessageHandler<ItemGiveResponseMessageHandler, ItemGiveResponseMessage>
{
public:
	ItemGiveResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemGiveResponseMessage const & message) override;
};

#endif
