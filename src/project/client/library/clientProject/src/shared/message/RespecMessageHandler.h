/*
 * Declares the handler for RespecMessage, a ZoneMessageHandler parameterised on itself and that
 * message, overriding its protected handleMessage.
 */
#ifndef INCLUDED_RespecMessageHandler_H
#define INCLUDED_RespecMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A known object's build was respecified.
class RespecMessageHandler : public ZoneMessageHandler<RespecMessageHandler, RespecMessage>
{
public:
	RespecMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RespecMessage const & message) override;
};

#endif
