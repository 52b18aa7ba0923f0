/*
 * Hands an ApplyHealthDamageMessage to ZoneHandlerTargets::applyDamage with the target, amount,
 * source, critical flag, the health damage event and the CRCs of the plain and critical hit names.
 */
#include "shared/message/ApplyHealthDamageMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageValidator.h"
#include "shared/player/PlayerEvents.h"

namespace ApplyHealthDamageMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ApplyHealthDamageMessageHandler::ApplyHealthDamageMessageHandler() :
	ZoneMessageHandler("ApplyHealthDamageMessageHandler", &ApplyHealthDamageMessageHandlerNamespace::ms_validator)
{
}

void ApplyHealthDamageMessageHandler::handleMessage(NetworkConnection & connection, ApplyHealthDamageMessage const & message)
{
	// Both CRCs are computed once, on the first message, and kept in function statics.
	static uint32 const s_hitHealth = Crc::calculate("_hitHealth");
	static uint32 const s_criticalHitHealth = Crc::calculate("_criticalHitHealth");
	ZoneHandlerTargets::applyDamage(connection, message.getTargetId(), message.getAmount(), message.getSourceId(), message.getCritical(), &ApplyHealthDamageEvent::fire, s_hitHealth, s_criticalHitHealth);
}
