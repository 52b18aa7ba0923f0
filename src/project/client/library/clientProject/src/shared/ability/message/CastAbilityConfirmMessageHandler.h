#ifndef INCLUDED_CastAbilityConfirmMessageHandler_H
#define INCLUDED_CastAbilityConfirmMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server took a cast: the cast highlight of the ability's buttons goes off.
class CastAbilityConfirmMessageHandler : public ZoneMessageHandler<CastAbilityConfirmMessageHandler, CastAbilityConfirmMessage>
{
public:
	CastAbilityConfirmMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CastAbilityConfirmMessage const & message) override;
};

#endif
