/*
 * Reports the answer to an account-recovery request as one event on the game connection. The event
 * carries a success flag, a notice name and the message's parameters.
 */
#include "shared/network/AccountRecoverResponseMessageHandler.h"

#include "shared/core/NotifyTable.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/UserAuthConnection.h"

namespace AccountRecoverResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AccountRecoverResponseMessageHandler::AccountRecoverResponseMessageHandler() :
	TypedMessageHandler<AccountRecoverResponseMessage>("AccountRecoverResponseMessageHandler", &AccountRecoverResponseMessageHandlerNamespace::ms_validator)
{
}

// Result 0 sends true with a fixed notice name. Any other result sends false with the name of that
// result's notify table entry.
void AccountRecoverResponseMessageHandler::handleMessage(NetworkConnection & connection, AccountRecoverResponseMessage const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	// The message is dropped on any connection that is not a game connection.
	if (!gameConnection)
		return;
	// Success passes its notice without looking it up, unlike account creation.
	if (message.getResult() == 0)
		gameConnection->fire(UserAuthConnection::Events::accountRecoverResponse(), true, CrcString("accountrecover_success"), message.getParameters());
	else
		gameConnection->fire(UserAuthConnection::Events::accountRecoverResponse(), false, NotifyTable::getEntry(message.getResult()).name, message.getParameters());
}
