/*
 * Passes the names in an ignore-list message to the social manager's ignore-list response event on
 * the connection's session.
 */
#include "shared/network/zone/message/IgnoreListMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace IgnoreListMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

IgnoreListMessageHandler::IgnoreListMessageHandler() :
	ZoneMessageHandler("IgnoreListMessageHandler", &IgnoreListMessageHandlerNamespace::ms_validator)
{
}

void IgnoreListMessageHandler::handleMessage(NetworkConnection & connection, IgnoreListMessage const & message)
{
	// With no session the list is dropped rather than kept for later.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerIgnoreListResponseEvent::get().fire(*session, message.getNames());
}
