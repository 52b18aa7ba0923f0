#ifndef INCLUDED_ApplyHealthDamageMessageHandler_H
#define INCLUDED_ApplyHealthDamageMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Health damage dealt to a known target: the damage event, its number over the target (critical
// or plain style), a critical hit's effect and the session's "ObjectTookDamageEvent".
class ApplyHealthDamageMessageHandler : public ZoneMessageHandler<ApplyHealthDamageMessageHandler, ApplyHealthDamageMessage>
{
public:
	ApplyHealthDamageMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ApplyHealthDamageMessage const & message) override;
};

#endif
