/*
 * Handles an ability reset. The target is the connection's player object rather than an id from
 * the message. ResetAbilitiesEvent receives the message's CRC list unresolved.
 */
#include "shared/ability/message/ResetAbilitiesMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace ResetAbilitiesMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

ResetAbilitiesMessageHandler::ResetAbilitiesMessageHandler() :
	ZoneMessageHandler("ResetAbilitiesMessageHandler", &ResetAbilitiesMessageHandlerNamespace::ms_validator)
{
}

void ResetAbilitiesMessageHandler::handleMessage(NetworkConnection & connection, ResetAbilitiesMessage const & message)
{
	std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection);
	// When the connection has no player object yet, the reset is lost.
	if (!player)
		return;
	ResetAbilitiesEvent::fire(*player, message.getAbilityNameCrcs());
}
