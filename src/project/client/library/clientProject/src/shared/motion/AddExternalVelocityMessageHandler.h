/*
 * Declares the zone message handler that receives AddExternalVelocityMessage and passes its
 * velocity and facing to the named object.
 */
#ifndef INCLUDED_AddExternalVelocityMessageHandler_H
#define INCLUDED_AddExternalVelocityMessageHandler_H

#include "shared/message/MotionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object is pushed.
class AddExternalVelocityMessageHandler : public ZoneMessageHandler<AddExternalVelocityMessageHandler, AddExternalVelocityMessage>
{
public:
	AddExternalVelocityMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddExternalVelocityMessage const & message) override;
};

#endif
