#ifndef INCLUDED_AddAbilityMessageHandler_H
#define INCLUDED_AddAbilityMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Grants an object the ability of the message's "abt" file.
class AddAbilityMessageHandler : public ZoneMessageHandler<AddAbilityMessageHandler, AddAbilityMessage>
{
public:
	AddAbilityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddAbilityMessage const & message) override;
};

#endif
