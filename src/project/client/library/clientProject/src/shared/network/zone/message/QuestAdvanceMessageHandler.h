#ifndef INCLUDED_QuestAdvanceMessageHandler_H
#define INCLUDED_QuestAdvanceMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// One objective step of a quest is done: the quester property raises its progress.
class QuestAdvanceMessageHandler : public ZoneMessageHandler<QuestAdvanceMessageHandler, QuestAdvanceMessage>
{
public:
	QuestAdvanceMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestAdvanceMessage const & message) override;
};

#endif
