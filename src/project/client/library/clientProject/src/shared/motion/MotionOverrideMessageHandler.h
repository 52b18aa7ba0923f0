#ifndef INCLUDED_MotionOverrideMessageHandler_H
#define INCLUDED_MotionOverrideMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// As a simple motion, but forced: the session model applies it to the player's own object
// even while its own echo timer runs.
class MotionOverrideMessageHandler : public ZoneMessageHandler<MotionOverrideMessageHandler, MotionOverrideMessage>
{
public:
	MotionOverrideMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, MotionOverrideMessage const & message) override;
};

#endif
