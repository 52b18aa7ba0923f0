#ifndef INCLUDED_AddAbilityEffectMessageHandler_H
#define INCLUDED_AddAbilityEffectMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Adds the effect of the message's "aet" file to an object. The death effect first sets the
// object's health to 0 and plays "_death" on it.
class AddAbilityEffectMessageHandler : public ZoneMessageHandler<AddAbilityEffectMessageHandler, AddAbilityEffectMessage>
{
public:
	AddAbilityEffectMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddAbilityEffectMessage const & message) override;
};

#endif
