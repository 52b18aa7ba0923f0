#ifndef INCLUDED_AiEngagedMessageHandler_H
#define INCLUDED_AiEngagedMessageHandler_H

#include "shared/message/AiMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A creature's AI behaviour property is told whether it is engaged; nothing is fired.
class AiEngagedMessageHandler : public ZoneMessageHandler<AiEngagedMessageHandler, AiEngagedMessage>
{
public:
	AiEngagedMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AiEngagedMessage const & message) override;
};

#endif
