#ifndef INCLUDED_RewardLootObjectAction_H
#define INCLUDED_RewardLootObjectAction_H

#include "shared/objectAction/DatalessObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Rewards the player with loot, which the zone server rolls; performing does nothing here.
//
//   FORM "RLOO" > CHUNK "0000", empty
class RewardLootObjectAction : public GameObjectAction<RewardLootObjectAction, DatalessObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
