/*
 * Handles the reply to an account creation. It turns the numeric result into a notice from the
 * notification table and fires accountCreateResponse with the success flag, that notice and the
 * message's parameters.
 */
#include "shared/network/RequestAccountCreateResponseMessageHandler.h"

#include "shared/core/NotifyTable.h"
#include "shared/message/MessageValidator.h"
#include "shared/network/UserAuthConnection.h"

namespace RequestAccountCreateResponseMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

RequestAccountCreateResponseMessageHandler::RequestAccountCreateResponseMessageHandler() :
	TypedMessageHandler<RequestAccountCreateResponseMessage>("RequestAccountCreateResponseMessageHandler", &RequestAccountCreateResponseMessageHandlerNamespace::ms_validator)
{
}

void RequestAccountCreateResponseMessageHandler::handleMessage(NetworkConnection & connection, RequestAccountCreateResponseMessage const & message)
{
	GameConnection * const gameConnection = GameConnection::from(connection);
	if (!gameConnection)
		return;
	// A result of 0 means success. Any other result is itself the table key, and that entry's name
	// becomes the notice.
	if (message.getResult() == 0)
	{
		// The success notice only when the notification table has it.
		CrcString const successNotice("accountcreate_success");
		// The lookup uses the notice's CRC; if the returned name differs from the notice, a
		// default CrcString is sent instead.
		CrcString const entry = NotifyTable::getEntry(successNotice.getCrc()).name;
		gameConnection->fire(UserAuthConnection::Events::accountCreateResponse(), true, entry == successNotice ? successNotice : CrcString(), message.getParameters());
	}
	else
		gameConnection->fire(UserAuthConnection::Events::accountCreateResponse(), false, NotifyTable::getEntry(message.getResult()).name, message.getParameters());
}
