/*
 * Reports the outcome of an account change to the connection's session as a success flag, a notice
 * name and the message's parameters.
 */
#include "shared/network/zone/message/ClientAccountModifyResponseMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace ClientAccountModifyResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

ClientAccountModifyResponseMessageHandler::ClientAccountModifyResponseMessageHandler() :
	ZoneMessageHandler("ClientAccountModifyResponseMessageHandler", &ClientAccountModifyResponseMessageHandlerNamespace::ms_validator)
{
}

void ClientAccountModifyResponseMessageHandler::handleMessage(NetworkConnection & connection, ZoneAccountModifyResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// Result 0 is the only success. For example, result 0 fires (true, "accountmodify_success"),
	// while any other code fires false with the notice ZoneHandlerTargets maps that code to.
	bool const success = message.getResult() == 0;
	AccountModifyResponseEvent::fire(*session, success, success ? CrcString("accountmodify_success") : ZoneHandlerTargets::getRefusalNoticeName(message.getResult()), message.getParameters());
}
