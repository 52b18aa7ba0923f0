#ifndef INCLUDED_UseObjectCompleteMessageHandler_H
#define INCLUDED_UseObjectCompleteMessageHandler_H

#include "shared/interaction/ObjectUse.h"

// A use completes: the client's usable property template plays the completion effects.
// Users and used objects the client does not hold go as empty pointers.
class UseObjectCompleteMessageHandler : public UseObjectMessageHandler<UseObjectCompleteMessageHandler, UseObjectCompleteMessage>
{
public:
	UseObjectCompleteMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, UseObjectCompleteMessage const & message) override;
};

#endif
