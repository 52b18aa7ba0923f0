#ifndef INCLUDED_DestroyObjectMessageHandler_H
#define INCLUDED_DestroyObjectMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object leaves the world: "DestroyObjectEvent" with the message goes to the session
// model, which looks the id up, and then to the game notifications' context while that
// exists.
class DestroyObjectMessageHandler : public ZoneMessageHandler<DestroyObjectMessageHandler, DestroyObjectMessage>
{
public:
	DestroyObjectMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DestroyObjectMessage const & message) override;
};

#endif
