#ifndef INCLUDED_SetCharacterNameMessageHandler_H
#define INCLUDED_SetCharacterNameMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character's new name: to the character when it is known, then always to the session model
// with the old name first.
class SetCharacterNameMessageHandler : public ZoneMessageHandler<SetCharacterNameMessageHandler, SetCharacterNameMessage>
{
public:
	SetCharacterNameMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetCharacterNameMessage const & message) override;
};

#endif
