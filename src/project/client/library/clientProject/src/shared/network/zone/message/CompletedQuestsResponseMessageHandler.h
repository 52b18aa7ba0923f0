#ifndef INCLUDED_CompletedQuestsResponseMessageHandler_H
#define INCLUDED_CompletedQuestsResponseMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The quests a character completed, for the session model; the counts go on widened.
class CompletedQuestsResponseMessageHandler : public ZoneMessageHandler<CompletedQuestsResponseMessageHandler, CompletedQuestsResponseMessage>
{
public:
	CompletedQuestsResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CompletedQuestsResponseMessage const & message) override;
};

#endif
