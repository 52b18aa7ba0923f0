#ifndef INCLUDED_GoToMissionGoalAction_H
#define INCLUDED_GoToMissionGoalAction_H

#include "shared/goal/GoalAction.h"

#include "shared/goal/action/GoToMissionGoalActionTemplate.h"

// Goes to the template's mission (see GoalAction::goToMission); nothing when the player has no
// record of it, as for a mission whose template does not exist.
class GoToMissionGoalAction : public TemplatedGoalAction<GoToMissionGoalActionTemplate, GoToMissionGoalAction>
{
public:
	static char const * const cms_className;

	// Binds the template's tag in the goal action factory; the exit chain unbinds it.
	static void install();

	using TemplatedGoalAction::TemplatedGoalAction;

	void execute(Object & player) override;
};

#endif
