#ifndef INCLUDED_QuickJoinDungeonGoalAction_H
#define INCLUDED_QuickJoinDungeonGoalAction_H

#include "shared/goal/GoalAction.h"

#include "shared/goal/action/QuickJoinDungeonGoalActionTemplate.h"

// Opens the status window's page "quickjoin_specific" with the context
// "<dungeon template>:<spawn location>" (at most 1022 characters kept).
class QuickJoinDungeonGoalAction : public TemplatedGoalAction<QuickJoinDungeonGoalActionTemplate, QuickJoinDungeonGoalAction>
{
public:
	static char const * const cms_className;

	// Binds the template's tag in the goal action factory; the exit chain unbinds it.
	static void install();

	using TemplatedGoalAction::TemplatedGoalAction;

	void execute(Object & player) override;
};

#endif
