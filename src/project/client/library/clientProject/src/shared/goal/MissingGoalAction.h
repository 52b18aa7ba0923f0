#ifndef INCLUDED_MissingGoalAction_H
#define INCLUDED_MissingGoalAction_H

#include "shared/goal/GoalAction.h"

#include "shared/goal/action/MissingGoalActionTemplate.h"

// The action of a goal whose action is missing: it does nothing.
class MissingGoalAction : public TemplatedGoalAction<MissingGoalActionTemplate, MissingGoalAction>
{
public:
	static char const * const cms_className;

	// Binds the template's tag in the goal action factory; the exit chain unbinds it.
	static void install();

	using TemplatedGoalAction::TemplatedGoalAction;

	void execute(Object & player) override;
};

#endif
