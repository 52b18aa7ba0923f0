/*
 * Delivers the account's data as one AccountDataEvent to up to two listeners: the session found
 * for the connection and the game-notification manager's local context. Each is optional. The
 * message is dropped entirely unless the connection is a game connection.
 */
#include "shared/message/AccountDataMessageHandler.h"

#include "shared/game/SessionAccountCollaborators.h"
#include "shared/game/SessionEvents.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/message/AccountReferral.h"
#include "shared/network/GameConnection.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"

namespace AccountDataMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

AccountDataMessageHandler::AccountDataMessageHandler() :
	ZoneMessageHandler("AccountDataMessageHandler", &AccountDataMessageHandlerNamespace::ms_validator)
{
}

void AccountDataMessageHandler::handleMessage(NetworkConnection & connection, AccountDataMessage const & message)
{
	GameConnection * const game = GameConnection::from(connection);
	if (!game)
		return;
	// Every field of the message goes into one fire call. Platinum received, platinum spent and
	// stash gold are cast to uint32 first.
	auto const fireOn = [&message](EventContextOwner & owner) {
		AccountDataEvent::get().fire(owner, static_cast<uint32>(message.getPlatinumReceived()), static_cast<uint32>(message.getPlatinumSpent()), message.getAccountFlag(), message.getFirstCount(), message.getStashItemCountMaximum(), static_cast<uint32>(message.getStashGold()), message.getStashHealthPotions(), message.getStashManaPotions(), message.getAccountTime(), message.getReferrals(), message.getAccountFlags());
	};
	// The session and the local context are checked independently, so either can receive the event
	// without the other.
	if (EventContextOwner * const session = ZoneHandlerTargets::getSession(connection))
		fireOn(*session);
	if (std::shared_ptr<LocalEventContext> const context = GameNotificationManager::getLocalEventContext())
		fireOn(*context);
}
