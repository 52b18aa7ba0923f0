#ifndef INCLUDED_ApplyManaDamageMessageHandler_H
#define INCLUDED_ApplyManaDamageMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Mana drained from a known target, shown and announced as health damage is.
class ApplyManaDamageMessageHandler : public ZoneMessageHandler<ApplyManaDamageMessageHandler, ApplyManaDamageMessage>
{
public:
	ApplyManaDamageMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ApplyManaDamageMessage const & message) override;
};

#endif
