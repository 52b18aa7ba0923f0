#ifndef INCLUDED_QuestCompletionOfferMessageHandler_H
#define INCLUDED_QuestCompletionOfferMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The player may hand a quest in, for the heads-up display.
class QuestCompletionOfferMessageHandler : public ZoneMessageHandler<QuestCompletionOfferMessageHandler, QuestCompletionOfferMessage>
{
public:
	QuestCompletionOfferMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestCompletionOfferMessage const & message) override;
};

#endif
