#ifndef INCLUDED_CharacterListMessageHandler_H
#define INCLUDED_CharacterListMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The account's characters, passed to the session model with "ReceivedCharacterListEvent".
class CharacterListMessageHandler : public ZoneMessageHandler<CharacterListMessageHandler, CharacterListMessage>
{
public:
	CharacterListMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CharacterListMessage const & message) override;
};

#endif
