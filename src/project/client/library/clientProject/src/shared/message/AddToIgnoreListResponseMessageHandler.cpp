/*
 * Passes the name the server added to the ignore list on to the session's social manager event.
 * When the connection has no session, the name is dropped.
 */
#include "shared/message/AddToIgnoreListResponseMessageHandler.h"

#include "shared/game/SocialManager.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/ZoneHandlerTargets.h"

namespace AddToIgnoreListResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AddToIgnoreListResponseMessageHandler::AddToIgnoreListResponseMessageHandler() :
	ZoneMessageHandler("AddToIgnoreListResponseMessageHandler", &AddToIgnoreListResponseMessageHandlerNamespace::ms_validator)
{
}

void AddToIgnoreListResponseMessageHandler::handleMessage(NetworkConnection & connection, AddToIgnoreListResponseMessage const & message)
{
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		SocialManagerAddToIgnoreListResponseEvent::get().fire(*session, message.getName());
}
