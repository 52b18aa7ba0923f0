/*
 * Forwards each friend-list add message to the social manager by firing its add-response event on
 * the connection's session, with the friend info from the message.
 */
#include "shared/network/zone/message/FriendListAddMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace FriendListAddMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FriendListAddMessageHandler::FriendListAddMessageHandler() :
	ZoneMessageHandler("FriendListAddMessageHandler", &FriendListAddMessageHandlerNamespace::ms_validator)
{
}

void FriendListAddMessageHandler::handleMessage(NetworkConnection & connection, FriendListAddMessage const & message)
{
	// With no session for the connection the message is dropped and nothing fires.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerFriendListAddResponseEvent::get().fire(*session, message.getFriendInfo());
}
