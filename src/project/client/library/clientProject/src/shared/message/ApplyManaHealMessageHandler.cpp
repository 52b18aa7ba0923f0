/*
 * Passes an ApplyManaHealMessage to ZoneHandlerTargets::applyHeal with the current and maximum
 * mana queries, the mana heal event and the CRC of "_addedMana".
 */
#include "shared/message/ApplyManaHealMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/player/PlayerEvents.h"

namespace ApplyManaHealMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ApplyManaHealMessageHandler::ApplyManaHealMessageHandler() :
	ZoneMessageHandler("ApplyManaHealMessageHandler", &ApplyManaHealMessageHandlerNamespace::ms_validator)
{
}

void ApplyManaHealMessageHandler::handleMessage(NetworkConnection & connection, ApplyManaHealMessage const & message)
{
	static uint32 const s_addedMana = Crc::calculate("_addedMana");
	// The second CRC slot gets 0 here, where the health heal repeats its own CRC.
	ZoneHandlerTargets::applyHeal(connection, message.getTargetId(), message.getAmount(), &GetCurrentManaQuery::ask, &GetMaximumManaQuery::ask, s_addedMana, 0, &ApplyManaHealEvent::fire);
}
