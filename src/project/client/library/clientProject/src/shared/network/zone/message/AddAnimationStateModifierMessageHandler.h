/*
 * Declares the zone handler for AddAnimationStateModifierMessage, built on ZoneMessageHandler with
 * its typed base.
 */
#ifndef INCLUDED_AddAnimationStateModifierMessageHandler_H
#define INCLUDED_AddAnimationStateModifierMessageHandler_H

#include "shared/message/AiMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's animation property counts the modifier once more.
class AddAnimationStateModifierMessageHandler : public ZoneMessageHandler<AddAnimationStateModifierMessageHandler, AddAnimationStateModifierMessage>
{
public:
	AddAnimationStateModifierMessageHandler();

protected:
	// Runs only for messages the typed base could read whole.
	void handleMessage(NetworkConnection & connection, AddAnimationStateModifierMessage const & message) override;
};

#endif
