#ifndef INCLUDED_TargetAcquiredMessageHandler_H
#define INCLUDED_TargetAcquiredMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A creature has chosen its target: the creature plays its "_targetAcquired" effect event, with
// no context object.
class TargetAcquiredMessageHandler : public ZoneMessageHandler<TargetAcquiredMessageHandler, TargetAcquiredMessage>
{
public:
	TargetAcquiredMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, TargetAcquiredMessage const & message) override;
};

#endif
