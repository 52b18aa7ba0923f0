/*
 * Handles a refused login. The message's result is used as a notification-table key, and that
 * entry's name is fired with the message's parameters as loginFailure on the owner of the game
 * connection.
 */
#include "shared/network/UserAuthenticateFailureMessageHandler.h"

#include "shared/core/NotifyTable.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/UserAuthConnection.h"

namespace UserAuthenticateFailureMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UserAuthenticateFailureMessageHandler::UserAuthenticateFailureMessageHandler() :
	TypedMessageHandler<UserAuthenticateFailureMessage>("UserAuthenticateFailureMessageHandler", &UserAuthenticateFailureMessageHandlerNamespace::ms_validator)
{
}

void UserAuthenticateFailureMessageHandler::handleMessage(NetworkConnection & connection, UserAuthenticateFailureMessage const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	// Connections that are not GameConnections drop the message.
	if (gameConnection)
		gameConnection->fire(UserAuthConnection::Events::loginFailure(), NotifyTable::getEntry(message.getResult()).name, message.getParameters());
}
