/*
 * Defines the pvp entering kind: its tag "EPVP", its class name and a dungeon check that warns
 * when the named template is pve, not pvp, a towne or a guild hall.
 */
#include "shared/objectAction/EnterPvpObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const EnterPvpObjectAction::cms_tag = makeTag("EPVP");
char const * const EnterPvpObjectAction::cms_name = "EnterPvpObjectAction";

// Passes false to the travel shape's constructor, as the towne kind does and unlike the pve kind.
EnterPvpObjectAction::EnterPvpObjectAction() :
	GameObjectAction(false)
{
}

void EnterPvpObjectAction::checkDungeon(char const * const ownerName, char const * const templateName, DungeonTable::Dungeon const & dungeon) const
{
	// Mirrors the pve kind's checks with pve and pvp swapped; each test stands alone.
	WARNING(dungeon.isPve(), ("%s specifies dungeon template %s which is pve", ownerName, templateName));
	WARNING(!dungeon.isPvp(), ("%s specifies dungeon template %s which is not pvp", ownerName, templateName));
	WARNING(dungeon.isTowne(), ("%s specifies dungeon template %s which is a towne", ownerName, templateName));
	WARNING(dungeon.isGuildHall(), ("%s specifies dungeon template %s which is a guild hall", ownerName, templateName));
}
