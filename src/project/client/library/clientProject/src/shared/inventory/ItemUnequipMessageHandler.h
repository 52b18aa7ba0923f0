#ifndef INCLUDED_ItemUnequipMessageHandler_H
#define INCLUDED_ItemUnequipMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object takes an item off. The local player keeps it (told why when its requirements are no
// longer met); another object drops it, since the client keeps only what it wears.
class ItemUnequipMessageHandler : public ZoneMessageHandler<ItemUnequipMessageHandler, ItemUnequipMessage>
{
public:
	ItemUnequipMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemUnequipMessage const & message) override;
};

#endif
