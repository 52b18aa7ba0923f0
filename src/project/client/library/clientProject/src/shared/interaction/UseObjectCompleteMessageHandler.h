#ifndef INCLUDED_UseObjectCompleteMessageHandler_H
#define INCLUDED_UseObjectCompleteMessageHandler_H

#include "shared/message/InteractionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A use completes: the client's usable property template plays the completion effects.
// Users and used objects the client does not hold go as empty pointers.
class UseObjectCompleteMessageHandler : public ZoneMessageHandler<UseObjectCompleteMessageHandler, UseObjectCompleteMessage>
{
public:
	UseObjectCompleteMessageHandler();

	bool namesObjects() const override;
	void appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const override;

protected:
	void handleMessage(NetworkConnection & connection, UseObjectCompleteMessage const & message) override;
};

#endif
