/*
 * Opens the page named by the template and, optionally, sets a user-interface state.
 */
#include "shared/goal/ShowStatusWindowGoalAction.h"

#include "shared/game/SessionEvents.h"
#include "shared/goal/GoalActionFactory.h"

#include "shared/userInterface/UiStateRegistry.h"

#include "shared/object/Object.h"

char const * const ShowStatusWindowGoalAction::cms_className = "ShowStatusWindowGoalAction";

void ShowStatusWindowGoalAction::install()
{
	GoalActionFactory::installAction<ShowStatusWindowGoalAction>();
}

void ShowStatusWindowGoalAction::execute(Object & player)
{
	Template const & actionTemplate = getTemplate();
	// The window event fires first, so the state is set after the page has been asked for.
	ShowStatusWindowEvent::fire(player, actionTemplate.getWindowName(), actionTemplate.getContext(), actionTemplate.getObjectTemplate(), 0);
	// An empty state control name skips the state change altogether.
	if (!actionTemplate.getStateControlName().isEmpty())
		UiStateRegistry::setStateIndex(actionTemplate.getStateControlName(), actionTemplate.getStateControlValue());
}
