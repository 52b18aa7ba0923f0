#ifndef INCLUDED_FreezeMessageHandler_H
#define INCLUDED_FreezeMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object stops where the server says, facing a point, and takes the external velocity.
class FreezeMessageHandler : public ZoneMessageHandler<FreezeMessageHandler, FreezeMessage>
{
public:
	FreezeMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, FreezeMessage const & message) override;
};

#endif
