#ifndef INCLUDED_PersistentAbilityEffectExpiredMessageHandler_H
#define INCLUDED_PersistentAbilityEffectExpiredMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A stored effect of an object ran out; its name is empty when no "aet" file has the CRC.
class PersistentAbilityEffectExpiredMessageHandler : public ZoneMessageHandler<PersistentAbilityEffectExpiredMessageHandler, PersistentAbilityEffectExpiredMessage>
{
public:
	PersistentAbilityEffectExpiredMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, PersistentAbilityEffectExpiredMessage const & message) override;
};

#endif
