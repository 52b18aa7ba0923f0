#ifndef INCLUDED_CustomizeCharacterResponseMessageHandler_H
#define INCLUDED_CustomizeCharacterResponseMessageHandler_H

#include "shared/message/CharacterMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// The answer to a customisation: an empty notice name for success.
class CustomizeCharacterResponseMessageHandler : public ZoneMessageHandler<CustomizeCharacterResponseMessageHandler, CustomizeCharacterResponseMessage>
{
public:
	CustomizeCharacterResponseMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, CustomizeCharacterResponseMessage const & message) override;
};

#endif
