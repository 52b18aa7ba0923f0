#ifndef INCLUDED_EnterDungeonObjectAction_H
#define INCLUDED_EnterDungeonObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/TravelObjectAction.h"

// Enters an instance of a dungeon; the zone server sends the player there.
//
//   FORM "EDO2" > CHUNK "0000": string "DungeonTemplate", string "SpawnLocation", int8 "Private",
//     int8 "AllowExistingInstance"
class EnterDungeonObjectAction : public GameObjectAction<EnterDungeonObjectAction, TravelObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	EnterDungeonObjectAction();

protected:
	void checkDungeon(char const * ownerName, char const * templateName, DungeonTable::Dungeon const & dungeon) const override;
};

#endif
