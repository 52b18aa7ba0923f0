#ifndef INCLUDED_MotionSimpleMessageHandler_H
#define INCLUDED_MotionSimpleMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object walks to one point: the session model hears the one-point path, whether or not it
// knows the object.
class MotionSimpleMessageHandler : public ZoneMessageHandler<MotionSimpleMessageHandler, MotionSimpleMessage>
{
public:
	MotionSimpleMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, MotionSimpleMessage const & message) override;
};

#endif
