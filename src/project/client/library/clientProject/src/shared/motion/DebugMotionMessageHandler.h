#ifndef INCLUDED_DebugMotionMessageHandler_H
#define INCLUDED_DebugMotionMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server's own transform and path of an object, kept by its motion property for debug
// drawing; an object without one is left alone.
class DebugMotionMessageHandler : public ZoneMessageHandler<DebugMotionMessageHandler, DebugMotionMessage>
{
public:
	DebugMotionMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DebugMotionMessage const & message) override;
};

#endif
