#ifndef INCLUDED_ActivateAbilityMessageHandler_H
#define INCLUDED_ActivateAbilityMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A caster's activation of an ability. The caster first turns towards a known target; then its
// ability property is told to set up and start the activation, unless the caster is the local
// player and the ability is one it lacks or one its own client starts (the server's echo of
// those is not replayed).
class ActivateAbilityMessageHandler : public ZoneMessageHandler<ActivateAbilityMessageHandler, ActivateAbilityMessage>
{
public:
	ActivateAbilityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ActivateAbilityMessage const & message) override;
};

#endif
