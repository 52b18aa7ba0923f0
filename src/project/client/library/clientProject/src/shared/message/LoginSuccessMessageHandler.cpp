/*
 * On zone login, sets the process-wide baseline fencing from the message, then fires
 * "LoginSuccessEvent" with the enter-world data on the game connection.
 */
#include "shared/message/LoginSuccessMessageHandler.h"

#include "shared/game/SessionEvents.h"

#include "shared/message/MessageValidator.h"
#include "shared/property/Property.h"

namespace LoginSuccessMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

LoginSuccessMessageHandler::LoginSuccessMessageHandler() :
	ZoneMessageHandler("LoginSuccessMessageHandler", &LoginSuccessMessageHandlerNamespace::ms_validator)
{
}

void LoginSuccessMessageHandler::handleMessage(NetworkConnection & connection, LoginSuccessMessage const & message)
{
	// Process-wide, and first: the creates that follow carry baselines of this form.
	Property::setBaselineFencing(message.getBaselineFencing());
	// The fencing above is set even when the connection is not a game connection and this fire is
	// skipped.
	if (GameConnection * const game = GameConnection::from(connection))
		game->fire(LoginSuccessEvent::get(), message.getEnterWorld());
}
