#ifndef INCLUDED_ShowStatusWindowGoalAction_H
#define INCLUDED_ShowStatusWindowGoalAction_H

#include "shared/goal/GoalAction.h"

#include "shared/goal/action/ShowStatusWindowGoalActionTemplate.h"

// Opens the template's status window page with its context and object template, then, when the
// template names a state control, sets that user-interface state to the template's value (0
// removes it).
class ShowStatusWindowGoalAction : public TemplatedGoalAction<ShowStatusWindowGoalActionTemplate, ShowStatusWindowGoalAction>
{
public:
	static char const * const cms_className;

	// Binds the template's tag in the goal action factory; the exit chain unbinds it.
	static void install();

	using TemplatedGoalAction::TemplatedGoalAction;

	void execute(Object & player) override;
};

#endif
