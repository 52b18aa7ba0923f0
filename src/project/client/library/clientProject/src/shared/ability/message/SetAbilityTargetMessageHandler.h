#ifndef INCLUDED_SetAbilityTargetMessageHandler_H
#define INCLUDED_SetAbilityTargetMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's ability target, by network id (0 for none; not looked up).
class SetAbilityTargetMessageHandler : public ZoneMessageHandler<SetAbilityTargetMessageHandler, SetAbilityTargetMessage>
{
public:
	SetAbilityTargetMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetAbilityTargetMessage const & message) override;
};

#endif
