#ifndef INCLUDED_ItemDestroyMessageHandler_H
#define INCLUDED_ItemDestroyMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An item leaves an object's inventory (into its recoverable items when the server says so); an
// equipped one stays.
class ItemDestroyMessageHandler : public ZoneMessageHandler<ItemDestroyMessageHandler, ItemDestroyMessage>
{
public:
	ItemDestroyMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemDestroyMessage const & message) override;
};

#endif
