#ifndef INCLUDED_MissMessageHandler_H
#define INCLUDED_MissMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An attack on a known object missed: "MISS" floats over it.
class MissMessageHandler : public ZoneMessageHandler<MissMessageHandler, MissMessage>
{
public:
	MissMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, MissMessage const & message) override;
};

#endif
