/*
 * Binds the go-to-mission action in the factory and runs it.
 */
#include "shared/goal/GoToMissionGoalAction.h"

#include "shared/goal/GoalActionFactory.h"

#include "shared/mission/GetMissionProgressQuery.h"

#include "shared/object/Object.h"

char const * const GoToMissionGoalAction::cms_className = "GoToMissionGoalAction";

void GoToMissionGoalAction::install()
{
	GoalActionFactory::installAction<GoToMissionGoalAction>();
}

void GoToMissionGoalAction::execute(Object & player)
{
	// A null progress record for the template's mission skips the action entirely, so no event
	// fires.
	if (GetMissionProgressQuery::ask(player, getTemplate().getMission()))
		goToMission(player, getTemplate().getMission());
}
