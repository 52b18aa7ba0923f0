/*
 * Hands the local player object the latest action point count and the time of the next point, as
 * UpdateActionPointsEvent. The player is found through the connection by ZoneHandlerTargets.
 */
#include "shared/network/zone/message/UpdateActionPointsMessageHandler.h"

#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace UpdateActionPointsMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

UpdateActionPointsMessageHandler::UpdateActionPointsMessageHandler() :
	ZoneMessageHandler("UpdateActionPointsMessageHandler", &UpdateActionPointsMessageHandlerNamespace::ms_validator)
{
}

void UpdateActionPointsMessageHandler::handleMessage(NetworkConnection & connection, UpdateActionPointsMessage const & message)
{
	// The shared_ptr holds the player for as long as the event fires.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		UpdateActionPointsEvent::get().fire(*player, message.getActionPoints(), message.getNextActionPointTime());
}
