/*
 * Fires SetKillContinuityEvent on the connection's player with the continuity value from the
 * message, unchanged; the target is always the connection's player, never an object id from the
 * message.
 */
#include "shared/message/SetKillContinuityMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

namespace SetKillContinuityMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

SetKillContinuityMessageHandler::SetKillContinuityMessageHandler() :
	ZoneMessageHandler("SetKillContinuityMessageHandler", &SetKillContinuityMessageHandlerNamespace::ms_validator)
{
}

void SetKillContinuityMessageHandler::handleMessage(NetworkConnection & connection, SetKillContinuityMessage const & message)
{
	// Scoped to the if, the player is held only for the event.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		SetKillContinuityEvent::fire(*player, message.getContinuity());
}
