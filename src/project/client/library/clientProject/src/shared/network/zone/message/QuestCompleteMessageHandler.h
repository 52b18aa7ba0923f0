#ifndef INCLUDED_QuestCompleteMessageHandler_H
#define INCLUDED_QuestCompleteMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A quest handed in: the quester property completes it, and a provider the client holds plays
// its effect with the quester as context, whether or not the quest was active.
class QuestCompleteMessageHandler : public ZoneMessageHandler<QuestCompleteMessageHandler, QuestCompleteMessage>
{
public:
	QuestCompleteMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestCompleteMessage const & message) override;
};

#endif
