/*
 * Reports an account registration result to the connection's session. A success is fired a second
 * time on the game-notification manager's local event context when one is returned. Each event
 * carries the success flag, a notice name, the parameters and the account kind.
 */
#include "shared/network/zone/message/ClientAccountRegisterResponseMessageHandler.h"

#include "shared/event/EventContext.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace ClientAccountRegisterResponseMessageHandlerNamespace
{
	// Kept at namespace scope because the base constructor receives its address.
	MessageValidatorTrue ms_validator;
}

ClientAccountRegisterResponseMessageHandler::ClientAccountRegisterResponseMessageHandler() :
	ZoneMessageHandler("ClientAccountRegisterResponseMessageHandler", &ClientAccountRegisterResponseMessageHandlerNamespace::ms_validator)
{
}

void ClientAccountRegisterResponseMessageHandler::handleMessage(NetworkConnection & connection, ZoneAccountRegisterResponseMessage const & message)
{
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// Read before the result check because both the refusal and the success pass the kind on.
	int32 const kind = message.getAccountKind();
	// Any non-zero result is a refusal; it goes only to the session and returns before a success
	// name is chosen.
	if (message.getResult() != 0)
	{
		AccountRegisterResponseEvent::fire(*session, false, ZoneHandlerTargets::getRefusalNoticeName(message.getResult()), message.getParameters(), kind);
		return;
	}
	// Kind 1 picks "accountcreate_success_facebook" and kind 2 "accountcreate_success_google". Any
	// other value, including 0 or a negative one, gets the plain "accountcreate_success".
	CrcString const name(kind == 1 ? "accountcreate_success_facebook" : kind == 2 ? "accountcreate_success_google" : "accountcreate_success");
	AccountRegisterResponseEvent::fire(*session, true, name, message.getParameters(), kind);
	// The context is held as a shared_ptr for the duration of the second fire; when none is
	// returned, only the session sees the success.
	if (std::shared_ptr<LocalEventContext> const context = GameNotificationManager::getLocalEventContext())
		AccountRegisterResponseEvent::fire(*context, true, name, message.getParameters(), kind);
}
