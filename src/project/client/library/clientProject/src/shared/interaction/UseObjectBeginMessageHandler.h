#ifndef INCLUDED_UseObjectBeginMessageHandler_H
#define INCLUDED_UseObjectBeginMessageHandler_H

#include "shared/message/InteractionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A use begins: the usable property template of the named object template sets the user's use
// time and plays the begin effects, and the session model keeps the use when the user is the
// local player. Users and used objects the client does not hold go as empty pointers.
class UseObjectBeginMessageHandler : public ZoneMessageHandler<UseObjectBeginMessageHandler, UseObjectBeginMessage>
{
public:
	UseObjectBeginMessageHandler();

	bool namesObjects() const override;
	void appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const override;

protected:
	void handleMessage(NetworkConnection & connection, UseObjectBeginMessage const & message) override;
};

#endif
