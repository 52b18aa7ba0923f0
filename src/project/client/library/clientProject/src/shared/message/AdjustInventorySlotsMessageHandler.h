/*
 * Header for the zone handler of AdjustInventorySlotsMessage, with its constructor and the typed
 * callback.
 */
#ifndef INCLUDED_AdjustInventorySlotsMessageHandler_H
#define INCLUDED_AdjustInventorySlotsMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A change of a known object's inventory slots.
class AdjustInventorySlotsMessageHandler : public ZoneMessageHandler<AdjustInventorySlotsMessageHandler, AdjustInventorySlotsMessage>
{
public:
	AdjustInventorySlotsMessageHandler();

protected:
	// Gets the decoded message and the connection it came in on.
	void handleMessage(NetworkConnection & connection, AdjustInventorySlotsMessage const & message) override;
};

#endif
