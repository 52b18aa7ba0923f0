/*
 * Passes the id of a removed friend to the social manager's remove-friend response event on the
 * connection's session.
 */
#include "shared/network/zone/message/RemoveFriendMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace RemoveFriendMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RemoveFriendMessageHandler::RemoveFriendMessageHandler() :
	ZoneMessageHandler("RemoveFriendMessageHandler", &RemoveFriendMessageHandlerNamespace::ms_validator)
{
}

void RemoveFriendMessageHandler::handleMessage(NetworkConnection & connection, RemoveFriendMessage const & message)
{
	// The friend is named by id only; with no session the removal is not delivered.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerRemoveFriendResponseEvent::get().fire(*session, message.getFriendId());
}
