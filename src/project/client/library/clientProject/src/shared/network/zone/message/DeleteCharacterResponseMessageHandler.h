#ifndef INCLUDED_DeleteCharacterResponseMessageHandler_H
#define INCLUDED_DeleteCharacterResponseMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// A character was deleted (the server answers under the request's own wire name).
class DeleteCharacterResponseMessageHandler : public ZoneMessageHandler<DeleteCharacterResponseMessageHandler, DeleteCharacterMessage>
{
public:
	DeleteCharacterResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, DeleteCharacterMessage const & message) override;
};

#endif
