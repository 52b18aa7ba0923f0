/*
 * Ends a use on the client: the message's use is resolved from the connection, and the client's
 * usable property template completes it for the message's condition index.
 */
#include "shared/interaction/UseObjectCompleteMessageHandler.h"

#include "shared/interaction/ClientUsablePropertyTemplate.h"
#include "shared/message/MessageValidator.h"

namespace UseObjectCompleteMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UseObjectCompleteMessageHandler::UseObjectCompleteMessageHandler() :
	UseObjectMessageHandler("UseObjectCompleteMessageHandler", &UseObjectCompleteMessageHandlerNamespace::ms_validator)
{
}

void UseObjectCompleteMessageHandler::handleMessage(NetworkConnection & connection, UseObjectCompleteMessage const & message)
{
	ObjectUse use;
	// An unresolved use drops the message; unlike the begin, no session is needed.
	if (!ObjectUse::find(connection, message, use))
		return;
	ClientUsablePropertyTemplate::completeUse(*use.usable, use.user, use.usableObject, message.getConditionIndex());
}
