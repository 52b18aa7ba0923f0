#ifndef INCLUDED_SetDungeonMissionReadyToCompleteObjectAction_H
#define INCLUDED_SetDungeonMissionReadyToCompleteObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Marks the dungeon mission the player is on ready to complete. The zone server acts on it; performing
// does nothing in the client.
//
//   FORM "SDMA" > FORM "0000", empty
class SetDungeonMissionReadyToCompleteObjectAction : public GameObjectAction<SetDungeonMissionReadyToCompleteObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Layout getLayout() const override;
};

#endif
