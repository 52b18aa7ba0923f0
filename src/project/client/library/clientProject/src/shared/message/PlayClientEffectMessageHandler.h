#ifndef INCLUDED_PlayClientEffectMessageHandler_H
#define INCLUDED_PlayClientEffectMessageHandler_H

#include "shared/message/ClientEffectMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A client-effect file, named by its CRC, played at an object's place with the second object
// as its target; only objects that a scene shows (those with a client data interface) get it.
class PlayClientEffectMessageHandler : public ZoneMessageHandler<PlayClientEffectMessageHandler, PlayClientEffectMessage>
{
public:
	PlayClientEffectMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, PlayClientEffectMessage const & message) override;
};

#endif
