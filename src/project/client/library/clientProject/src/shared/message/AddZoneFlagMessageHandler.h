#ifndef INCLUDED_AddZoneFlagMessageHandler_H
#define INCLUDED_AddZoneFlagMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A zone flag added, for the session model; no object is needed.
class AddZoneFlagMessageHandler : public ZoneMessageHandler<AddZoneFlagMessageHandler, AddZoneFlagMessage>
{
public:
	AddZoneFlagMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AddZoneFlagMessage const & message) override;
};

#endif
