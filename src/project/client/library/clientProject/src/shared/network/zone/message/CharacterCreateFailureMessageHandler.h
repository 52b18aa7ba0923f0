#ifndef INCLUDED_CharacterCreateFailureMessageHandler_H
#define INCLUDED_CharacterCreateFailureMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The server refused a new character: the notice of the result code, with its pairs.
class CharacterCreateFailureMessageHandler : public ZoneMessageHandler<CharacterCreateFailureMessageHandler, CharacterCreateFailureMessage>
{
public:
	CharacterCreateFailureMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CharacterCreateFailureMessage const & message) override;
};

#endif
