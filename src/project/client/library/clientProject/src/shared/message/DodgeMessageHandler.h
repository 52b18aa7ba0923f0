/*
 * Header for the zone handler of DodgeMessage, with its constructor and typed callback.
 */
#ifndef INCLUDED_DodgeMessageHandler_H
#define INCLUDED_DodgeMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A known object dodged: "DODGE" floats over it.
class DodgeMessageHandler : public ZoneMessageHandler<DodgeMessageHandler, DodgeMessage>
{
public:
	DodgeMessageHandler();

protected:
	// Receives the decoded message and its connection.
	void handleMessage(NetworkConnection & connection, DodgeMessage const & message) override;
};

#endif
