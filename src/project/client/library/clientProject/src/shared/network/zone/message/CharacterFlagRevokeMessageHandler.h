#ifndef INCLUDED_CharacterFlagRevokeMessageHandler_H
#define INCLUDED_CharacterFlagRevokeMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character flag taken from a known object (passed with true).
class CharacterFlagRevokeMessageHandler : public ZoneMessageHandler<CharacterFlagRevokeMessageHandler, CharacterFlagRevokeMessage>
{
public:
	CharacterFlagRevokeMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CharacterFlagRevokeMessage const & message) override;
};

#endif
