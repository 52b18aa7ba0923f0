#ifndef INCLUDED_PerformAbilityOnTargetMessageHandler_H
#define INCLUDED_PerformAbilityOnTargetMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A performer's ability reached its target: the target plays the ability's target effect,
// with the performer (empty when unknown) as its context.
class PerformAbilityOnTargetMessageHandler : public ZoneMessageHandler<PerformAbilityOnTargetMessageHandler, PerformAbilityOnTargetMessage>
{
public:
	PerformAbilityOnTargetMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, PerformAbilityOnTargetMessage const & message) override;
};

#endif
