#ifndef INCLUDED_CtfAddGoalMessageHandler_H
#define INCLUDED_CtfAddGoalMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A capture-the-flag goal of a known object, passed on to its player property.
class CtfAddGoalMessageHandler : public ZoneMessageHandler<CtfAddGoalMessageHandler, CtfAddGoalMessage>
{
public:
	CtfAddGoalMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CtfAddGoalMessage const & message) override;
};

#endif
