#ifndef INCLUDED_QuestOfferMessageHandler_H
#define INCLUDED_QuestOfferMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A quest offered, for the heads-up display; a provider the client does not hold goes as an
// empty pointer, and the offer does not wait for the local player.
class QuestOfferMessageHandler : public ZoneMessageHandler<QuestOfferMessageHandler, QuestOfferMessage>
{
public:
	QuestOfferMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestOfferMessage const & message) override;
};

#endif
