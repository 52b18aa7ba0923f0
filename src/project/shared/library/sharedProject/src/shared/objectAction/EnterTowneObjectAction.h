#ifndef INCLUDED_EnterTowneObjectAction_H
#define INCLUDED_EnterTowneObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/TravelObjectAction.h"

// Enters a towne; the zone server sends the player there.
//
//   FORM "ETOA" > CHUNK "0000": string "DungeonTemplate", string "SpawnLocation"
class EnterTowneObjectAction : public GameObjectAction<EnterTowneObjectAction, TravelObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	EnterTowneObjectAction();

protected:
	void checkDungeon(char const * ownerName, char const * templateName, DungeonTable::Dungeon const & dungeon) const override;
};

#endif
