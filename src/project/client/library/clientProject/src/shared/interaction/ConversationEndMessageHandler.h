#ifndef INCLUDED_ConversationEndMessageHandler_H
#define INCLUDED_ConversationEndMessageHandler_H

#include "shared/message/InteractionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A conversation is over: the character hears it with the local player; dropped while either
// is missing.
class ConversationEndMessageHandler : public ZoneMessageHandler<ConversationEndMessageHandler, ConversationEndMessage>
{
public:
	ConversationEndMessageHandler();

	bool namesObjects() const override;
	void appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const override;

protected:
	void handleMessage(NetworkConnection & connection, ConversationEndMessage const & message) override;
};

#endif
