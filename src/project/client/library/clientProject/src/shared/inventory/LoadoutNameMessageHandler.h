#ifndef INCLUDED_LoadoutNameMessageHandler_H
#define INCLUDED_LoadoutNameMessageHandler_H

#include "shared/message/ItemMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A loadout of the local player gets a name; an index outside its loadouts changes nothing.
class LoadoutNameMessageHandler : public ZoneMessageHandler<LoadoutNameMessageHandler, LoadoutNameMessage>
{
public:
	LoadoutNameMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, LoadoutNameMessage const & message) override;
};

#endif
