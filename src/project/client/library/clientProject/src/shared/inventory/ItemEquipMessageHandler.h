#ifndef INCLUDED_ItemEquipMessageHandler_H
#define INCLUDED_ItemEquipMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object equips an item: the local player one it carries, another object a new one made from
// the template named, which displaces whatever shares its slots.
class ItemEquipMessageHandler : public ZoneMessageHandler<ItemEquipMessageHandler, ItemEquipMessage>
{
public:
	ItemEquipMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ItemEquipMessage const & message) override;
};

#endif
