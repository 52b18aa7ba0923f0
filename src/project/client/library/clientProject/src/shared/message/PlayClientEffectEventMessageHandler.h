#ifndef INCLUDED_PlayClientEffectEventMessageHandler_H
#define INCLUDED_PlayClientEffectEventMessageHandler_H

#include "shared/message/ClientEffectMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object plays a client-effect event, with the second object as its context (empty when
// the session does not know it).
class PlayClientEffectEventMessageHandler : public ZoneMessageHandler<PlayClientEffectEventMessageHandler, PlayClientEffectEventMessage>
{
public:
	PlayClientEffectEventMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, PlayClientEffectEventMessage const & message) override;
};

#endif
