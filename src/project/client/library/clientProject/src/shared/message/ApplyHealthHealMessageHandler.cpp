/*
 * Hands an ApplyHealthHealMessage to ZoneHandlerTargets::applyHeal together with the current and
 * maximum health queries, the heal event and one CRC.
 */
#include "shared/message/ApplyHealthHealMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/player/PlayerEvents.h"

namespace ApplyHealthHealMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ApplyHealthHealMessageHandler::ApplyHealthHealMessageHandler() :
	ZoneMessageHandler("ApplyHealthHealMessageHandler", &ApplyHealthHealMessageHandlerNamespace::ms_validator)
{
}

void ApplyHealthHealMessageHandler::handleMessage(NetworkConnection & connection, ApplyHealthHealMessage const & message)
{
	static uint32 const s_addedHealth = Crc::calculate("_addedHealth");
	// The CRC of "_addedHealth" is passed twice, filling both slots applyHeal takes for it; the
	// mana heal passes 0 in the second.
	ZoneHandlerTargets::applyHeal(connection, message.getTargetId(), message.getAmount(), &GetCurrentHealthQuery::ask, &GetMaximumHealthQuery::ask, s_addedHealth, s_addedHealth, &ApplyHealthHealEvent::fire);
}
