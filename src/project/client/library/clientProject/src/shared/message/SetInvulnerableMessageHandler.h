#ifndef INCLUDED_SetInvulnerableMessageHandler_H
#define INCLUDED_SetInvulnerableMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object becomes invulnerable or vulnerable again; the message's last field is not used.
class SetInvulnerableMessageHandler : public ZoneMessageHandler<SetInvulnerableMessageHandler, SetInvulnerableMessage>
{
public:
	SetInvulnerableMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetInvulnerableMessage const & message) override;
};

#endif
