/*
 * Gives the plain dungeon-entry action its tag and name, passes true to its travel base, and warns
 * when the chosen dungeon is of a kind that has its own action.
 */
#include "shared/objectAction/EnterDungeonObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const EnterDungeonObjectAction::cms_tag = makeTag("EDO2");
char const * const EnterDungeonObjectAction::cms_name = "EnterDungeonObjectAction";

EnterDungeonObjectAction::EnterDungeonObjectAction() :
	GameObjectAction(true)
{
}

// Each check stands alone, so a dungeon that is both pve and pvp gets both warnings, and an
// ordinary dungeon gets none.
void EnterDungeonObjectAction::checkDungeon(char const * const ownerName, char const * const templateName, DungeonTable::Dungeon const & dungeon) const
{
	WARNING(dungeon.isTowne(), ("%s specifies dungeon template %s which is a towne.  Please use the EnterTowneObjectAction", ownerName, templateName));
	WARNING(dungeon.isGuildHall(), ("%s specifies dungeon template %s which is a guild hall.  Please use either the EnterGuildHallObjectAction or EnterGuildHallTourObjectAction", ownerName, templateName));
	WARNING(dungeon.isPve(), ("%s specifies dungeon template %s which is pve.  Please use the EnterPveObjectAction", ownerName, templateName));
	WARNING(dungeon.isPvp(), ("%s specifies dungeon template %s which is pvp.  Please use the EnterPvpObjectAction", ownerName, templateName));
}
