/*
 * Hands the selected goal's id to the local player as a goal-selected event.
 */
#include "shared/network/zone/message/GoalSelectedMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace GoalSelectedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GoalSelectedMessageHandler::GoalSelectedMessageHandler() :
	ZoneMessageHandler("GoalSelectedMessageHandler", &GoalSelectedMessageHandlerNamespace::ms_validator)
{
}

void GoalSelectedMessageHandler::handleMessage(NetworkConnection & connection, GoalSelectedMessage const & message)
{
	// Without a player object for the connection the selection is dropped; the goal id is not
	// checked against any table here.
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		GoalSelectedEvent::fire(*player, message.getGoalId());
}
