#ifndef INCLUDED_SetAbilityTimerMessageHandler_H
#define INCLUDED_SetAbilityTimerMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An ability timer of an object: above 0 seconds it runs that long, otherwise it goes.
class SetAbilityTimerMessageHandler : public ZoneMessageHandler<SetAbilityTimerMessageHandler, SetAbilityTimerMessage>
{
public:
	SetAbilityTimerMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetAbilityTimerMessage const & message) override;
};

#endif
