#ifndef INCLUDED_GoToNextCampaignMissionGoalAction_H
#define INCLUDED_GoToNextCampaignMissionGoalAction_H

#include "shared/goal/GoalAction.h"

#include "shared/goal/action/GoToNextCampaignMissionGoalActionTemplate.h"

// Goes to the first mission of the campaign's current rank that the player has a record of,
// has not completed and that the campaign needs completed. When there is none, it selects the
// campaign at that rank and opens the lobby's host page for it.
class GoToNextCampaignMissionGoalAction : public TemplatedGoalAction<GoToNextCampaignMissionGoalActionTemplate, GoToNextCampaignMissionGoalAction>
{
public:
	static char const * const cms_className;

	// Binds the template's tag in the goal action factory; the exit chain unbinds it.
	static void install();

	using TemplatedGoalAction::TemplatedGoalAction;

	void execute(Object & player) override;
};

#endif
