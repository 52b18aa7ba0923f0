#ifndef INCLUDED_QuestAvailabilityMessageHandler_H
#define INCLUDED_QuestAvailabilityMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The quests the local player may take and the further quest, for its quester property.
class QuestAvailabilityMessageHandler : public ZoneMessageHandler<QuestAvailabilityMessageHandler, QuestAvailabilityMessage>
{
public:
	QuestAvailabilityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestAvailabilityMessage const & message) override;
};

#endif
