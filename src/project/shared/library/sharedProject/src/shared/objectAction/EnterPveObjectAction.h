#ifndef INCLUDED_EnterPveObjectAction_H
#define INCLUDED_EnterPveObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/TravelObjectAction.h"

// Enters a player-versus-environment dungeon; the zone server sends the player there.
//
//   FORM "EPVE" > CHUNK "0000": string "DungeonTemplate", string "SpawnLocation", int8 "Private",
//     int8 "AllowExistingInstance"
class EnterPveObjectAction : public GameObjectAction<EnterPveObjectAction, TravelObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	EnterPveObjectAction();

protected:
	void checkDungeon(char const * ownerName, char const * templateName, DungeonTable::Dungeon const & dungeon) const override;
};

#endif
