#ifndef INCLUDED_CharacterFlagGrantMessageHandler_H
#define INCLUDED_CharacterFlagGrantMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character flag granted to a known object (passed with false).
class CharacterFlagGrantMessageHandler : public ZoneMessageHandler<CharacterFlagGrantMessageHandler, CharacterFlagGrantMessage>
{
public:
	CharacterFlagGrantMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CharacterFlagGrantMessage const & message) override;
};

#endif
