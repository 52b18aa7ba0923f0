/*
 * Defines the towne entering kind: its tag "ETOA", its class name and a dungeon check that wants a
 * towne that is not a guild hall.
 */
#include "shared/objectAction/EnterTowneObjectAction.h"

#include "shared/core/ErrorReporter.h"

Tag const EnterTowneObjectAction::cms_tag = makeTag("ETOA");
char const * const EnterTowneObjectAction::cms_name = "EnterTowneObjectAction";

// Passes false to the travel shape's constructor, as the pvp kind does.
EnterTowneObjectAction::EnterTowneObjectAction() :
	GameObjectAction(false)
{
}

void EnterTowneObjectAction::checkDungeon(char const * const ownerName, char const * const templateName, DungeonTable::Dungeon const & dungeon) const
{
	// Unlike the other entering kinds, the pve and pvp flags go unchecked here.
	WARNING(!dungeon.isTowne(), ("%s specifies dungeon template %s which is not a towne", ownerName, templateName));
	WARNING(dungeon.isGuildHall(), ("%s specifies dungeon template %s which is a guild hall.  Please use either the EnterGuildHallObjectAction or EnterGuildHallTourObjectAction", ownerName, templateName));
}
