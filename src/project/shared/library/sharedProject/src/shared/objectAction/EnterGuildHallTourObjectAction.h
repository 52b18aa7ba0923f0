#ifndef INCLUDED_EnterGuildHallTourObjectAction_H
#define INCLUDED_EnterGuildHallTourObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/TravelObjectAction.h"

// Tours a guild hall; the zone server sends the player there.
//
//   FORM "EGHT" > CHUNK "0000": string "DungeonTemplate", string "SpawnLocation"
class EnterGuildHallTourObjectAction : public GameObjectAction<EnterGuildHallTourObjectAction, TravelObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	EnterGuildHallTourObjectAction();

protected:
	void checkDungeon(char const * ownerName, char const * templateName, DungeonTable::Dungeon const & dungeon) const override;
};

#endif
