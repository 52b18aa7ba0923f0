#ifndef INCLUDED_UpdateAiLevelMessageHandler_H
#define INCLUDED_UpdateAiLevelMessageHandler_H

#include "shared/message/AiMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A creature's AI level and health, fired for its client AI properties.
class UpdateAiLevelMessageHandler : public ZoneMessageHandler<UpdateAiLevelMessageHandler, UpdateAiLevelMessage>
{
public:
	UpdateAiLevelMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, UpdateAiLevelMessage const & message) override;
};

#endif
