/*
 * Handles the login-status message by firing loginStatus on the owner of the game connection it
 * came in on, with the message's available flag and status.
 */
#include "shared/network/LoginStatusMessageHandler_1_7_1.h"

#include "shared/message/MessageValidator.h"
#include "shared/network/UserAuthConnection.h"

namespace LoginStatusMessageHandler_1_7_1Namespace
{
	MessageValidatorTrue ms_validator;
}

LoginStatusMessageHandler_1_7_1::LoginStatusMessageHandler_1_7_1() :
	TypedMessageHandler<LoginStatusMessage_1_7_1>("LoginStatusMessageHandler_1_7_1", &LoginStatusMessageHandler_1_7_1Namespace::ms_validator)
{
}

void LoginStatusMessageHandler_1_7_1::handleMessage(NetworkConnection & connection, LoginStatusMessage_1_7_1 const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	// Nothing fires for a connection that is not a GameConnection.
	if (gameConnection)
		gameConnection->fire(UserAuthConnection::Events::loginStatus(), message.getAvailable(), message.getStatus());
}
