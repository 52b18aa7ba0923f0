#ifndef INCLUDED_ManagerCollaborators_H
#define INCLUDED_ManagerCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What the session's managers need of the game's data tables, reduced to the look-ups they
// make. Until the tables are read from their files each holds what its setter gave (empty at
// first); tests fill them.

// The campaign categories of dungeons and the item template whose account flag unlocks each.
class DungeonCategoryTable
{
public:
	struct Category
	{
		CrcString name;
		// "Access ItemTemplate": empty when the category needs no unlock.
		std::string accessItemTemplate;
	};

	// Null when no category has that name.
	static Category const * getCategory(CrcString const & name);
	// The name of the first category whose name has that CRC; empty when none has.
	static CrcString getCategoryName(uint32 categoryCrc);
	static void setCategories(std::vector<Category> const & categories);
};

// The campaign and rank each mission belongs to.
class DungeonCategoryMissionsTable
{
public:
	// An empty name and rank 0 for a mission the table does not list.
	static std::pair<CrcString, int> getCampaignAndRank(uint32 missionId);
	static void setMissions(std::map<uint32, std::pair<CrcString, int>> const & missions);
};

#endif
