#ifndef INCLUDED_CtfAddDeathMessageHandler_H
#define INCLUDED_CtfAddDeathMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A capture-the-flag death of a known object, passed on to its player property.
class CtfAddDeathMessageHandler : public ZoneMessageHandler<CtfAddDeathMessageHandler, CtfAddDeathMessage>
{
public:
	CtfAddDeathMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CtfAddDeathMessage const & message) override;
};

#endif
