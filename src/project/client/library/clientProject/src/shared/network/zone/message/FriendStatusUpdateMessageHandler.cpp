/*
 * Relays a friend's status change to the social manager by firing its status-response event on the
 * connection's session.
 */
#include "shared/network/zone/message/FriendStatusUpdateMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace FriendStatusUpdateMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FriendStatusUpdateMessageHandler::FriendStatusUpdateMessageHandler() :
	ZoneMessageHandler("FriendStatusUpdateMessageHandler", &FriendStatusUpdateMessageHandlerNamespace::ms_validator)
{
}

void FriendStatusUpdateMessageHandler::handleMessage(NetworkConnection & connection, FriendStatusMessage const & message)
{
	// The friend is identified only by the CRC of the name, along with the online flag and the
	// game value; with no session nothing fires.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerFriendStatusResponseEvent::get().fire(*session, message.getFriendNameCrc(), message.getOnline(), message.getGame());
}
