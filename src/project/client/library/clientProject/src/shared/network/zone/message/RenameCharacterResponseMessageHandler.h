#ifndef INCLUDED_RenameCharacterResponseMessageHandler_H
#define INCLUDED_RenameCharacterResponseMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The answer to a rename: an empty notice name for success.
class RenameCharacterResponseMessageHandler : public ZoneMessageHandler<RenameCharacterResponseMessageHandler, RenameCharacterResponseMessage>
{
public:
	RenameCharacterResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, RenameCharacterResponseMessage const & message) override;
};

#endif
