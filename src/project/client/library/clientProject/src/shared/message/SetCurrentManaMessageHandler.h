#ifndef INCLUDED_SetCurrentManaMessageHandler_H
#define INCLUDED_SetCurrentManaMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An object's mana, held within 0 and its maximum: a rise, or any change the message asks to
// show, floats over it (only a rise plays the effect); then the new value.
class SetCurrentManaMessageHandler : public ZoneMessageHandler<SetCurrentManaMessageHandler, SetCurrentManaMessage>
{
public:
	SetCurrentManaMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetCurrentManaMessage const & message) override;
};

#endif
