/*
 * Declares the handler that passes itself and RemoveAnimationStateModifierMessage to
 * ZoneMessageHandler and overrides handleMessage for each decoded message.
 */
#ifndef INCLUDED_RemoveAnimationStateModifierMessageHandler_H
#define INCLUDED_RemoveAnimationStateModifierMessageHandler_H

#include "shared/message/AiMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's animation property counts the modifier once less.
class RemoveAnimationStateModifierMessageHandler : public ZoneMessageHandler<RemoveAnimationStateModifierMessageHandler, RemoveAnimationStateModifierMessage>
{
public:
	RemoveAnimationStateModifierMessageHandler();

protected:
	// Receives each decoded message with its connection, which scopes the object lookup.
	void handleMessage(NetworkConnection & connection, RemoveAnimationStateModifierMessage const & message) override;
};

#endif
