#ifndef INCLUDED_AdjustCashMessageHandler_H
#define INCLUDED_AdjustCashMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A change of a known object's cash; a gain the message asks to show floats over it in the
// client configuration's cash text.
class AdjustCashMessageHandler : public ZoneMessageHandler<AdjustCashMessageHandler, AdjustCashMessage>
{
public:
	AdjustCashMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, AdjustCashMessage const & message) override;
};

#endif
