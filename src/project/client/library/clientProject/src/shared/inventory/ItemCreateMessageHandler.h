#ifndef INCLUDED_ItemCreateMessageHandler_H
#define INCLUDED_ItemCreateMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An item created in an object's inventory, announced on the session and then on the object;
// only the local player keeps it, since of other objects the client keeps only what they wear.
class ItemCreateMessageHandler : public ZoneMessageHandler<ItemCreateMessageHandler, ItemCreateMessage>
{
public:
	ItemCreateMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemCreateMessage const & message) override;
};

#endif
