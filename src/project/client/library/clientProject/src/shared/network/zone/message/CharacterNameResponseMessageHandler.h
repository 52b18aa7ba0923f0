/*
 * Declares the handler for CharacterNameResponseMessage; the class passes itself as the base
 * template's first argument and overrides handleMessage for that message type.
 */
#ifndef INCLUDED_CharacterNameResponseMessageHandler_H
#define INCLUDED_CharacterNameResponseMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A name the server generated for a new character.
class CharacterNameResponseMessageHandler : public ZoneMessageHandler<CharacterNameResponseMessageHandler, CharacterNameResponseMessage>
{
public:
	CharacterNameResponseMessageHandler();

protected:
	// The connection picks which session receives the name.
	void handleMessage(NetworkConnection & connection, CharacterNameResponseMessage const & message) override;
};

#endif
