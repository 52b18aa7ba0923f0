#ifndef INCLUDED_ChargeAbilityMessageHandler_H
#define INCLUDED_ChargeAbilityMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object starts charging the ability of the message's "abt" file.
class ChargeAbilityMessageHandler : public ZoneMessageHandler<ChargeAbilityMessageHandler, ChargeAbilityMessage>
{
public:
	ChargeAbilityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ChargeAbilityMessage const & message) override;
};

#endif
