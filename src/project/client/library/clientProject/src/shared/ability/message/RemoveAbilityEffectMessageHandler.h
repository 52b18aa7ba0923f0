#ifndef INCLUDED_RemoveAbilityEffectMessageHandler_H
#define INCLUDED_RemoveAbilityEffectMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Removes the effect of the message's "aet" file from an object.
class RemoveAbilityEffectMessageHandler : public ZoneMessageHandler<RemoveAbilityEffectMessageHandler, RemoveAbilityEffectMessage>
{
public:
	RemoveAbilityEffectMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RemoveAbilityEffectMessage const & message) override;
};

#endif
