/*
 * Turns the start of a friend-list transfer into the social manager's begin-response event on the
 * connection's session; nothing else in the message is used here.
 */
#include "shared/network/zone/message/FriendListBeginMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace FriendListBeginMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FriendListBeginMessageHandler::FriendListBeginMessageHandler() :
	ZoneMessageHandler("FriendListBeginMessageHandler", &FriendListBeginMessageHandlerNamespace::ms_validator)
{
}

void FriendListBeginMessageHandler::handleMessage(NetworkConnection & connection, FriendListBeginMessage const & message)
{
	// No fields of the message are read; the cast only silences the unused-parameter warning.
	static_cast<void>(message);
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerFriendListBeginResponseEvent::get().fire(*session);
}
