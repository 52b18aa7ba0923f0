#ifndef INCLUDED_DungeonMissionNavigationObjectAction_H
#define INCLUDED_DungeonMissionNavigationObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Moves the player on through the dungeon mission. The zone server acts on it; performing
// does nothing in the client.
//
//   FORM "DMNA" > FORM "0000", empty
class DungeonMissionNavigationObjectAction : public GameObjectAction<DungeonMissionNavigationObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Layout getLayout() const override;
};

#endif
