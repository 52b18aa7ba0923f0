#ifndef INCLUDED_DungeonAccess_H
#define INCLUDED_DungeonAccess_H

class Object;

// The client's access rules for dungeons.
class DungeonAccess
{
public:
	// True while the player has an active ability effect of the category that lifts the
	// level requirement of game instances.
	static bool isIgnoringLevelRequirement(Object const & player);
};

#endif
