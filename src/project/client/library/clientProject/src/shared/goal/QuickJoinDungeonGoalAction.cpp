/*
 * Opens the quick-join page for the template's dungeon and spawn location.
 */
#include "shared/goal/QuickJoinDungeonGoalAction.h"

#include "shared/game/SessionEvents.h"
#include "shared/goal/GoalActionFactory.h"

#include "shared/object/Object.h"

#include <string>

namespace QuickJoinDungeonGoalActionNamespace
{
	std::string const cs_quickJoinWindow("quickjoin_specific");
	// The context's longest text, as the page has always been given it.
	size_t const cs_maximumContextLength = 1022;
}

using namespace QuickJoinDungeonGoalActionNamespace;

char const * const QuickJoinDungeonGoalAction::cms_className = "QuickJoinDungeonGoalAction";

void QuickJoinDungeonGoalAction::install()
{
	GoalActionFactory::installAction<QuickJoinDungeonGoalAction>();
}

void QuickJoinDungeonGoalAction::execute(Object & player)
{
	// For dungeon "d1" and spawn "s2", the context is "d1:s2".
	std::string context = getTemplate().getDungeonTemplate().getStdString() + ":" + getTemplate().getSpawnLocation().getStdString();
	// Longer contexts are cut to the first 1022 characters. The cut can fall inside the spawn
	// location, or remove it and the colon entirely.
	if (context.size() > cs_maximumContextLength)
		context.resize(cs_maximumContextLength);
	// Fires on the player with an empty object template and 0, as showLobbyHost does.
	ShowStatusWindowEvent::fire(player, cs_quickJoinWindow, context, CrcString(), 0);
}
