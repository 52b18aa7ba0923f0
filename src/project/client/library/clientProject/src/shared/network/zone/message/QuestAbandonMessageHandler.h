/*
 * Declares the handler that passes itself and QuestAbandonMessage to ZoneMessageHandler,
 * overriding handleMessage.
 */
#ifndef INCLUDED_QuestAbandonMessageHandler_H
#define INCLUDED_QuestAbandonMessageHandler_H

#include "shared/message/QuestMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A quest the quester dropped leaves its quester property.
class QuestAbandonMessageHandler : public ZoneMessageHandler<QuestAbandonMessageHandler, QuestAbandonMessage>
{
public:
	// Takes no arguments; the name and validator are set in the source file.
	QuestAbandonMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, QuestAbandonMessage const & message) override;
};

#endif
