/*
 * Declares the handler that passes itself and RemoveItemFromStashMessage to ZoneMessageHandler,
 * overriding handleMessage for each decoded message.
 */
#ifndef INCLUDED_RemoveItemFromStashMessageHandler_H
#define INCLUDED_RemoveItemFromStashMessageHandler_H

#include "shared/message/StashMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An item leaves the stash.
class RemoveItemFromStashMessageHandler : public ZoneMessageHandler<RemoveItemFromStashMessageHandler, RemoveItemFromStashMessage>
{
public:
	RemoveItemFromStashMessageHandler();

protected:
	// Gets the message with its connection, which selects the session.
	void handleMessage(NetworkConnection & connection, RemoveItemFromStashMessage const & message) override;
};

#endif
