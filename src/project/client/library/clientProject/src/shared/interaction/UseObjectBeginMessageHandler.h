#ifndef INCLUDED_UseObjectBeginMessageHandler_H
#define INCLUDED_UseObjectBeginMessageHandler_H

#include "shared/interaction/ObjectUse.h"

// A use begins: the usable property template of the named object template sets the user's use
// time and lets the client's template play the begin effects, and the session model keeps the use when the user is the
// local player. Users and used objects the client does not hold go as empty pointers.
class UseObjectBeginMessageHandler : public UseObjectMessageHandler<UseObjectBeginMessageHandler, UseObjectBeginMessage>
{
public:
	UseObjectBeginMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, UseObjectBeginMessage const & message) override;
};

#endif
