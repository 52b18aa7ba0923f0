/*
 * Defines the pve entering kind: its tag "EPVE", its class name and a dungeon check that warns
 * when the named template is not pve, or is pvp, a towne or a guild hall.
 */
#include "shared/objectAction/EnterPveObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const EnterPveObjectAction::cms_tag = makeTag("EPVE");
char const * const EnterPveObjectAction::cms_name = "EnterPveObjectAction";

// Passes true to the travel shape's constructor, where the pvp and towne kinds pass false.
EnterPveObjectAction::EnterPveObjectAction() :
	GameObjectAction(true)
{
}

void EnterPveObjectAction::checkDungeon(char const * const ownerName, char const * const templateName, DungeonTable::Dungeon const & dungeon) const
{
	// Each test stands alone, so one template can draw several warnings.
	WARNING(!dungeon.isPve(), ("%s specifies dungeon template %s which is not pve", ownerName, templateName));
	WARNING(dungeon.isPvp(), ("%s specifies dungeon template %s which is pvp", ownerName, templateName));
	WARNING(dungeon.isTowne(), ("%s specifies dungeon template %s which is a towne", ownerName, templateName));
	WARNING(dungeon.isGuildHall(), ("%s specifies dungeon template %s which is a guild hall", ownerName, templateName));
}
