/*
 * Reports a failed zone login through the loginFailure event that UserAuthConnection declares. It
 * fires on the game connection with the name of NotifyTable's entry for the result code and the
 * message's parameters.
 */
#include "shared/network/zone/message/ZoneLoginFailureMessageHandler.h"

#include "shared/core/NotifyTable.h"
#include "shared/network/UserAuthConnection.h"

#include "shared/message/MessageValidator.h"

namespace ZoneLoginFailureMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ZoneLoginFailureMessageHandler::ZoneLoginFailureMessageHandler() :
	ZoneMessageHandler("ZoneLoginFailureMessageHandler", &ZoneLoginFailureMessageHandlerNamespace::ms_validator)
{
}

void ZoneLoginFailureMessageHandler::handleMessage(NetworkConnection & connection, ZoneLoginFailureMessage const & message)
{
	// An unknown code names the table's default notice, as the login connection's failure does.
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(UserAuthConnection::Events::loginFailure(), NotifyTable::getEntry(message.getResult()).name, message.getParameters());
}
