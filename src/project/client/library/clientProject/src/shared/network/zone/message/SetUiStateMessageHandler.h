#ifndef INCLUDED_SetUiStateMessageHandler_H
#define INCLUDED_SetUiStateMessageHandler_H

#include "shared/message/ZoneMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server sets a user-interface state: the index goes into the state registry, whose
// listeners (pages, state controls) follow it. The value -1 pulses the state: it is set to 1
// and at once back to 0.
class SetUiStateMessageHandler : public ZoneMessageHandler<SetUiStateMessageHandler, SetUiStateMessage>
{
public:
	SetUiStateMessageHandler();

	// The message's effect: the index, or the pulse for -1, which leaves the file as it was.
	static void apply(CrcString const & name, int32 index);

protected:
	void handleMessage(NetworkConnection & connection, SetUiStateMessage const & message) override;
};

#endif
