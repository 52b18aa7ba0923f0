#ifndef INCLUDED_ResetAbilitiesMessageHandler_H
#define INCLUDED_ResetAbilitiesMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Resets the local player's abilities of the listed name CRCs.
class ResetAbilitiesMessageHandler : public ZoneMessageHandler<ResetAbilitiesMessageHandler, ResetAbilitiesMessage>
{
public:
	ResetAbilitiesMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ResetAbilitiesMessage const & message) override;
};

#endif
