/*
 * Declares the handler that routes a speed-multiplier message from the zone server to its object.
 */
#ifndef INCLUDED_SetSpeedMultiplierMessageHandler_H
#define INCLUDED_SetSpeedMultiplierMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's walking speed is multiplied.
class SetSpeedMultiplierMessageHandler : public ZoneMessageHandler<SetSpeedMultiplierMessageHandler, SetSpeedMultiplierMessage>
{
public:
	SetSpeedMultiplierMessageHandler();

protected:
	// Runs once for each message received.
	void handleMessage(NetworkConnection & connection, SetSpeedMultiplierMessage const & message) override;
};

#endif
