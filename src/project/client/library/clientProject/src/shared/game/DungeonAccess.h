#ifndef INCLUDED_DungeonAccess_H
#define INCLUDED_DungeonAccess_H

#include "shared/game/SessionCollaborators.h"

#include "shared/dungeon/DungeonCategoryTable.h"

class DynamicData;
class Object;

// The client's access rules for dungeons.
class DungeonAccess
{
public:
	// What the lobby shows for a dungeon.
	enum Access
	{
		A_notAvailable = 0,
		A_free = 1,
		A_purchasedAccess = 2,
		A_purchaseRequired = 3,
		A_levelTooLow = 4,
		A_categoryLocked = 5
	};

	// True while the player has an active ability effect of the category that lifts the
	// level requirement of game instances.
	static bool isIgnoringLevelRequirement(Object & player);
	// True when the dungeon's campaign needs an unlock the account does not hold.
	static bool isCategoryLocked(DynamicData const & session, DungeonTable::Dungeon const & dungeon);
	// True when the campaign names an access item whose base name the account lacks as a flag.
	static bool isCategoryLocked(DynamicData const & session, DungeonCategoryTable::Category const & category);
	static int getAccess(DynamicData const & session, DungeonTable::Dungeon const & dungeon);
};

#endif
