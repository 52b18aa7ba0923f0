#ifndef INCLUDED_MotionComplexMessageHandler_H
#define INCLUDED_MotionComplexMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object walks a path of any length, an empty one included.
class MotionComplexMessageHandler : public ZoneMessageHandler<MotionComplexMessageHandler, MotionComplexMessage>
{
public:
	MotionComplexMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, MotionComplexMessage const & message) override;
};

#endif
