#ifndef INCLUDED_MoveToMessageHandler_H
#define INCLUDED_MoveToMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A scripted move: the session model hands the order to the object's client motion.
class MoveToMessageHandler : public ZoneMessageHandler<MoveToMessageHandler, MoveToMessage>
{
public:
	MoveToMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, MoveToMessage const & message) override;
};

#endif
