#ifndef INCLUDED_RemoveAbilityMessageHandler_H
#define INCLUDED_RemoveAbilityMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Takes the ability of the message's "abt" file from an object.
class RemoveAbilityMessageHandler : public ZoneMessageHandler<RemoveAbilityMessageHandler, RemoveAbilityMessage>
{
public:
	RemoveAbilityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RemoveAbilityMessage const & message) override;
};

#endif
