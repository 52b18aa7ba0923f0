#ifndef INCLUDED_ComboMessageHandler_H
#define INCLUDED_ComboMessageHandler_H

#include "shared/message/CombatMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A combo of a known object: its text floats over it when there is one, and its client-effect
// event plays when it names one.
class ComboMessageHandler : public ZoneMessageHandler<ComboMessageHandler, ComboMessage>
{
public:
	ComboMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, ComboMessage const & message) override;
};

#endif
