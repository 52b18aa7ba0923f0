#ifndef INCLUDED_QuestGrantMessageHandler_H
#define INCLUDED_QuestGrantMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A quest given to a quester: the quester property adds it, and a provider the client holds
// plays its effect with the quester as context.
class QuestGrantMessageHandler : public ZoneMessageHandler<QuestGrantMessageHandler, QuestGrantMessage>
{
public:
	QuestGrantMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestGrantMessage const & message) override;
};

#endif
