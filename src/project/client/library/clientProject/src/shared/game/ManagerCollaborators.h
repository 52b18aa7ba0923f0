#ifndef INCLUDED_ManagerCollaborators_H
#define INCLUDED_ManagerCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <utility>

// What the session's managers need of the game's data tables, reduced to the look-ups they
// make. Until the tables are read from their files each holds what its setter gave (empty at
// first); tests fill them. The dungeon categories are the game library's DungeonCategoryTable.

// The campaign and rank each mission belongs to.
class DungeonCategoryMissionsTable
{
public:
	// An empty name and rank 0 for a mission the table does not list.
	static std::pair<CrcString, int> getCampaignAndRank(uint32 missionId);
	static void setMissions(std::map<uint32, std::pair<CrcString, int>> const & missions);
};

#endif
