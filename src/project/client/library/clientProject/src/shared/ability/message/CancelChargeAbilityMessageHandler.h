#ifndef INCLUDED_CancelChargeAbilityMessageHandler_H
#define INCLUDED_CancelChargeAbilityMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object stops charging the ability of the message's "abt" file.
class CancelChargeAbilityMessageHandler : public ZoneMessageHandler<CancelChargeAbilityMessageHandler, CancelChargeAbilityMessage>
{
public:
	CancelChargeAbilityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CancelChargeAbilityMessage const & message) override;
};

#endif
