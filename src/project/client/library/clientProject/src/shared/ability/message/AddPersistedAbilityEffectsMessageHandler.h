#ifndef INCLUDED_AddPersistedAbilityEffectsMessageHandler_H
#define INCLUDED_AddPersistedAbilityEffectsMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's stored effects, with the seconds each has left, as the message lists them.
class AddPersistedAbilityEffectsMessageHandler : public ZoneMessageHandler<AddPersistedAbilityEffectsMessageHandler, AddPersistedAbilityEffectsMessage>
{
public:
	AddPersistedAbilityEffectsMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddPersistedAbilityEffectsMessage const & message) override;
};

#endif
