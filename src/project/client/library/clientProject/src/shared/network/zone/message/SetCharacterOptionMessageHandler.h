#ifndef INCLUDED_SetCharacterOptionMessageHandler_H
#define INCLUDED_SetCharacterOptionMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character option: to the character when it is known; the session model hears in every case
// that the object's equipment may have changed.
class SetCharacterOptionMessageHandler : public ZoneMessageHandler<SetCharacterOptionMessageHandler, SetCharacterOptionMessage>
{
public:
	SetCharacterOptionMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetCharacterOptionMessage const & message) override;
};

#endif
