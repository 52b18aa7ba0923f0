/*
 * Declares the auto-attack handler. Its own class is the first template argument of
 * ZoneMessageHandler, and SetAutoAttackMessage is the type it receives.
 */
#ifndef INCLUDED_SetAutoAttackMessageHandler_H
#define INCLUDED_SetAutoAttackMessageHandler_H

#include "shared/message/AbilityMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// Switches an object's auto-attack.
class SetAutoAttackMessageHandler : public ZoneMessageHandler<SetAutoAttackMessageHandler, SetAutoAttackMessage>
{
public:
	SetAutoAttackMessageHandler();

protected:
	// Overrides the base's hook for a decoded SetAutoAttackMessage.
	void handleMessage(NetworkConnection & connection, SetAutoAttackMessage const & message) override;
};

#endif
