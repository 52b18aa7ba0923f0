/*
 * Binds the action of goals that have none, which does nothing.
 */
#include "shared/goal/MissingGoalAction.h"

#include "shared/goal/GoalActionFactory.h"

char const * const MissingGoalAction::cms_className = "MissingGoalAction";

void MissingGoalAction::install()
{
	GoalActionFactory::installAction<MissingGoalAction>();
}

// Left empty on purpose, so that executing it is harmless.
void MissingGoalAction::execute(Object &)
{
}
