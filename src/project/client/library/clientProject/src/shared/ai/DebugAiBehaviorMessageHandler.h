#ifndef INCLUDED_DebugAiBehaviorMessageHandler_H
#define INCLUDED_DebugAiBehaviorMessageHandler_H

#include "shared/message/AiMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server's behaviour state of a creature as debug drawables, which replace those its AI
// behaviour property shows. A message with a drawable that could not be read is dropped whole.
class DebugAiBehaviorMessageHandler : public ZoneMessageHandler<DebugAiBehaviorMessageHandler, DebugAiBehaviorMessage>
{
public:
	DebugAiBehaviorMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DebugAiBehaviorMessage const & message) override;
};

#endif
