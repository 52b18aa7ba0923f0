#ifndef INCLUDED_CompleteDungeonMissionObjectAction_H
#define INCLUDED_CompleteDungeonMissionObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Completes the dungeon mission the player is on. The zone server acts on it; performing
// does nothing in the client.
//
//   FORM "CDMA" > FORM "0000", empty
class CompleteDungeonMissionObjectAction : public GameObjectAction<CompleteDungeonMissionObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Layout getLayout() const override;
};

#endif
