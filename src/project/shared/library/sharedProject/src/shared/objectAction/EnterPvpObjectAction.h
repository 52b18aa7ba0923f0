#ifndef INCLUDED_EnterPvpObjectAction_H
#define INCLUDED_EnterPvpObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/TravelObjectAction.h"

// Enters a player-versus-player arena; the zone server sends the player there.
//
//   FORM "EPVP" > CHUNK "0000": string "DungeonTemplate", string "SpawnLocation"
class EnterPvpObjectAction : public GameObjectAction<EnterPvpObjectAction, TravelObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	EnterPvpObjectAction();

protected:
	void checkDungeon(char const * ownerName, char const * templateName, DungeonTable::Dungeon const & dungeon) const override;
};

#endif
