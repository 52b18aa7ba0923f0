#ifndef INCLUDED_ConversationNpcRequestMessageHandler_H
#define INCLUDED_ConversationNpcRequestMessageHandler_H

#include "shared/message/InteractionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character's line and the responses the player may pick: the character hears them with the
// local player and the session model; dropped while either object is missing.
class ConversationNpcRequestMessageHandler : public ZoneMessageHandler<ConversationNpcRequestMessageHandler, ConversationNpcRequestMessage>
{
public:
	ConversationNpcRequestMessageHandler();

	bool namesObjects() const override;
	void appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const override;

protected:
	void handleMessage(NetworkConnection & connection, ConversationNpcRequestMessage const & message) override;
};

#endif
