/*
 * Turns the end of a friend-list transfer into the social manager's end-response event, fired on
 * the connection's session when one exists.
 */
#include "shared/network/zone/message/FriendListEndMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace FriendListEndMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FriendListEndMessageHandler::FriendListEndMessageHandler() :
	ZoneMessageHandler("FriendListEndMessageHandler", &FriendListEndMessageHandlerNamespace::ms_validator)
{
}

void FriendListEndMessageHandler::handleMessage(NetworkConnection & connection, FriendListEndMessage const & message)
{
	static_cast<void>(message);
	// With no session the end marker is dropped silently.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerFriendListEndResponseEvent::get().fire(*session);
}
