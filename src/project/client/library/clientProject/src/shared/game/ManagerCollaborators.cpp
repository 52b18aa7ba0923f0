#include "shared/game/ManagerCollaborators.h"

namespace ManagerCollaboratorsNamespace
{
	std::vector<DungeonCategoryTable::Category> ms_dungeonCategories;
	std::map<uint32, std::pair<CrcString, int>> ms_missionCampaigns;
}

using namespace ManagerCollaboratorsNamespace;

DungeonCategoryTable::Category const * DungeonCategoryTable::getCategory(CrcString const & name)
{
	for (Category const & category : ms_dungeonCategories)
		if (category.name == name)
			return &category;
	return nullptr;
}

CrcString DungeonCategoryTable::getCategoryName(uint32 const categoryCrc)
{
	for (Category const & category : ms_dungeonCategories)
		if (category.name.getCrc() == categoryCrc)
			return category.name;
	return CrcString();
}

void DungeonCategoryTable::setCategories(std::vector<Category> const & categories) { ms_dungeonCategories = categories; }

std::pair<CrcString, int> DungeonCategoryMissionsTable::getCampaignAndRank(uint32 const missionId)
{
	std::map<uint32, std::pair<CrcString, int>>::const_iterator const found = ms_missionCampaigns.find(missionId);
	return found != ms_missionCampaigns.end() ? found->second : std::pair<CrcString, int>(CrcString(), 0);
}

void DungeonCategoryMissionsTable::setMissions(std::map<uint32, std::pair<CrcString, int>> const & missions) { ms_missionCampaigns = missions; }
