#ifndef INCLUDED_ReplayMissionGoalAction_H
#define INCLUDED_ReplayMissionGoalAction_H

#include "shared/goal/GoalAction.h"

#include "shared/goal/action/ReplayMissionGoalActionTemplate.h"

// Replays a mission: of the visible campaigns' current ranks, in table order, the last entry
// whose mission the player has completed an iteration of; the player goes to it unless it is
// ready to complete. Nothing without such a mission.
class ReplayMissionGoalAction : public TemplatedGoalAction<ReplayMissionGoalActionTemplate, ReplayMissionGoalAction>
{
public:
	static char const * const cms_className;

	// Binds the template's tag in the goal action factory; the exit chain unbinds it.
	static void install();

	using TemplatedGoalAction::TemplatedGoalAction;

	void execute(Object & player) override;
};

#endif
