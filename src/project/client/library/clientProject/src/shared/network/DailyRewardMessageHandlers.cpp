/*
 * Two zone handlers look up the player object tied to the connection and fire a daily-reward event
 * on that player, not on the connection's owner. The data handler passes availability, the count
 * of consecutive rewards and the next reward time. The granted handler passes the isPinched flag
 * and the cash.
 */
#include "shared/network/DailyRewardMessageHandlers.h"

#include "shared/game/DailyRewardManager.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace DailyRewardMessageHandlersNamespace
{
	// Each handler gets its own validator at namespace scope, so the address handed to the base
	// stays valid for the whole program.
	MessageValidatorTrue ms_dataValidator;
	MessageValidatorTrue ms_grantedValidator;
}

using namespace DailyRewardMessageHandlersNamespace;

// ======================================================================

DailyRewardDataMessageHandler::DailyRewardDataMessageHandler() :
	ZoneMessageHandler("DailyRewardDataMessageHandler", &ms_dataValidator)
{
}

DailyRewardDataMessageHandler::~DailyRewardDataMessageHandler() = default;

void DailyRewardDataMessageHandler::handleMessage(NetworkConnection & connection, DailyRewardDataMessage const & message)
{
	// The shared pointer keeps the player alive while the listeners run.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		DailyRewardDataReceivedEvent::get().fire(*player, message.isAvailable(), message.getConsecutiveRewards(), message.getNextRewardTime());
}

// ======================================================================

DailyRewardGrantedMessageHandler::DailyRewardGrantedMessageHandler() :
	ZoneMessageHandler("DailyRewardGrantedMessageHandler", &ms_grantedValidator)
{
}

DailyRewardGrantedMessageHandler::~DailyRewardGrantedMessageHandler() = default;

void DailyRewardGrantedMessageHandler::handleMessage(NetworkConnection & connection, DailyRewardGrantedMessage const & message)
{
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		DailyRewardGrantedEvent::get().fire(*player, message.isPinched(), message.getCash());
}
