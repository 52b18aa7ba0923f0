#ifndef INCLUDED_AddDeathMessageHandler_H
#define INCLUDED_AddDeathMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A death of a known object, passed on to its player property.
class AddDeathMessageHandler : public ZoneMessageHandler<AddDeathMessageHandler, AddDeathMessage>
{
public:
	AddDeathMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddDeathMessage const & message) override;
};

#endif
