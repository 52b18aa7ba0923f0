/*
 * Registers the guild-hall tour action, passes false to its travel base, and accepts only dungeons
 * marked as guild halls.
 */
#include "shared/objectAction/EnterGuildHallTourObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const EnterGuildHallTourObjectAction::cms_tag = makeTag("EGHT");
char const * const EnterGuildHallTourObjectAction::cms_name = "EnterGuildHallTourObjectAction";

EnterGuildHallTourObjectAction::EnterGuildHallTourObjectAction() :
	GameObjectAction(false)
{
}

void EnterGuildHallTourObjectAction::checkDungeon(char const * const ownerName, char const * const templateName, DungeonTable::Dungeon const & dungeon) const
{
	// This is the reverse of the plain dungeon check: here a guild hall passes, and anything else
	// warns.
	WARNING(!dungeon.isGuildHall(), ("%s specifies dungeon template %s which is not a guild hall", ownerName, templateName));
}
