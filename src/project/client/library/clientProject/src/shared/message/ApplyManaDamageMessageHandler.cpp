/*
 * Passes an ApplyManaDamageMessage to ZoneHandlerTargets::applyDamage, the same call health damage
 * uses, with the mana damage event and the CRCs of "_hitMana" and "_criticalHitMana".
 */
#include "shared/message/ApplyManaDamageMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/player/PlayerEvents.h"

namespace ApplyManaDamageMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ApplyManaDamageMessageHandler::ApplyManaDamageMessageHandler() :
	ZoneMessageHandler("ApplyManaDamageMessageHandler", &ApplyManaDamageMessageHandlerNamespace::ms_validator)
{
}

void ApplyManaDamageMessageHandler::handleMessage(NetworkConnection & connection, ApplyManaDamageMessage const & message)
{
	static uint32 const s_hitMana = Crc::calculate("_hitMana");
	static uint32 const s_criticalHitMana = Crc::calculate("_criticalHitMana");
	// The argument order matters: target, amount, source, critical flag, event, then the plain
	// name before the critical one.
	ZoneHandlerTargets::applyDamage(connection, message.getTargetId(), message.getAmount(), message.getSourceId(), message.getCritical(), &ApplyManaDamageEvent::fire, s_hitMana, s_criticalHitMana);
}
