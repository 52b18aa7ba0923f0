/*
 * Passes the friend entries of one received segment to the social manager's segment-response event
 * on the connection's session.
 */
#include "shared/network/zone/message/FriendListSegmentMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace FriendListSegmentMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

FriendListSegmentMessageHandler::FriendListSegmentMessageHandler() :
	ZoneMessageHandler("FriendListSegmentMessageHandler", &FriendListSegmentMessageHandlerNamespace::ms_validator)
{
}

void FriendListSegmentMessageHandler::handleMessage(NetworkConnection & connection, FriendListSegmentMessage const & message)
{
	// The list is handed over as the message holds it; with no session the segment is lost.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerFriendListSegmentResponseEvent::get().fire(*session, message.getFriends());
}
