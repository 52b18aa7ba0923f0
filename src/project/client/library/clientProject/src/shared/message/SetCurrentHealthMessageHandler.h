#ifndef INCLUDED_SetCurrentHealthMessageHandler_H
#define INCLUDED_SetCurrentHealthMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's health, held within 0 and its maximum: a rise floats over it with the added
// style and effect, a fall with the subtracted style and its minus sign; then the new value.
class SetCurrentHealthMessageHandler : public ZoneMessageHandler<SetCurrentHealthMessageHandler, SetCurrentHealthMessage>
{
public:
	SetCurrentHealthMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetCurrentHealthMessage const & message) override;
};

#endif
