#ifndef INCLUDED_SetAvatarPageCustomizationMessageHandler_H
#define INCLUDED_SetAvatarPageCustomizationMessageHandler_H

#include "shared/player/PlayerMessages.h"
#include "shared/network/ZoneMessageHandler.h"

// An avatar-page customisation: each key and value to the character, in ascending key order.
class SetAvatarPageCustomizationMessageHandler : public ZoneMessageHandler<SetAvatarPageCustomizationMessageHandler, SetAvatarPageCustomizationMessage>
{
public:
	SetAvatarPageCustomizationMessageHandler();

protected:
	void handleMessage(NetworkConnection & connection, SetAvatarPageCustomizationMessage const & message) override;
};

#endif
