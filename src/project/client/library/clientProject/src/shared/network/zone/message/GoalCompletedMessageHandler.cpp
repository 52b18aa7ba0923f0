/*
 * Handles a completed goal in two independent steps. First, a local player who is found gets the
 * goal-completed event. Then, if the goal's template flags a system message on completion, the
 * configured text is posted on the session with the goal's name filled in.
 */
#include "shared/network/zone/message/GoalCompletedMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/goal/GoalTable.h"
#include "shared/goal/GoalTemplate.h"
#include "shared/core/StringUtilities.h"
#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/object/Object.h"
#include "shared/message/MessageValidator.h"

namespace GoalCompletedMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

GoalCompletedMessageHandler::GoalCompletedMessageHandler() :
	ZoneMessageHandler("GoalCompletedMessageHandler", &GoalCompletedMessageHandlerNamespace::ms_validator)
{
}

void GoalCompletedMessageHandler::handleMessage(NetworkConnection & connection, GoalCompletedMessage const & message)
{
	if (std::shared_ptr<Object> const player = ZoneHandlerTargets::findPlayer(connection))
		GoalCompletedEvent::fire(*player, message.getGoalId());
	// An unknown goal id yields no template and ends the handler after the player event.
	std::shared_ptr<GoalTemplate const> const goal = GoalTable::getGoalTemplate(message.getGoalId());
	if (!goal || !goal->getSystemMessageOnCompletion())
		return;
	EventContextOwner * const session = ZoneHandlerTargets::getSession(connection);
	if (!session)
		return;
	// Sent even when the configured text is empty.
	std::string text = ClientGameConfig::getGoalCompletedText();
	// For example, a configured text of "Goal done: %MISSION_NAME%" and a goal named "Cave" give
	// "Goal done: Cave".
	StringUtilities::replaceAll(text, "%MISSION_NAME%", goal->getName());
	SystemMessageEvent::fire(*session, text, true, true);
}
