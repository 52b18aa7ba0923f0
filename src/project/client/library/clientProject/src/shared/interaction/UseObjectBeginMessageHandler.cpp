/*
 * Starts a use on the client: once the connection's session and the message's use are resolved,
 * the usable begins the use, then an event tells the session.
 */
#include "shared/interaction/UseObjectBeginMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/usable/UsablePropertyTemplate.h"

namespace UseObjectBeginMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UseObjectBeginMessageHandler::UseObjectBeginMessageHandler() :
	UseObjectMessageHandler("UseObjectBeginMessageHandler", &UseObjectBeginMessageHandlerNamespace::ms_validator)
{
}

void UseObjectBeginMessageHandler::handleMessage(NetworkConnection & connection, UseObjectBeginMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	ObjectUse use;
	// Without a session or a resolved use, the message is dropped whole, so neither the begin nor
	// the event runs.
	if (!session || !ObjectUse::find(connection, message, use))
		return;
	use.usable->beginUse(use.user, use.usableObject, message.getConditionIndex());
	SetUsableDataEvent::get().fire(*session, message.getConditionIndex(), message.getUserId(), message.getUsableId());
}
