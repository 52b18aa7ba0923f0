#ifndef INCLUDED_RemoveZoneFlagMessageHandler_H
#define INCLUDED_RemoveZoneFlagMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A zone flag removed, for the session model; no object is needed.
class RemoveZoneFlagMessageHandler : public ZoneMessageHandler<RemoveZoneFlagMessageHandler, RemoveZoneFlagMessage>
{
public:
	RemoveZoneFlagMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RemoveZoneFlagMessage const & message) override;
};

#endif
