#include "shared/game/ManagerCollaborators.h"

#include "shared/core/ErrorReporter.h"

namespace ManagerCollaboratorsNamespace
{
	std::vector<DungeonCategoryTable::Category> ms_dungeonCategories;
	std::map<uint32, std::pair<CrcString, int>> ms_missionCampaigns;
	std::vector<CharacterCreationTable::Entry> ms_characterCreationEntries;
}

using namespace ManagerCollaboratorsNamespace;

DungeonCategoryTable::Category const * DungeonCategoryTable::getCategory(CrcString const & name)
{
	for (Category const & category : ms_dungeonCategories)
		if (category.name == name)
			return &category;
	return nullptr;
}

void DungeonCategoryTable::setCategories(std::vector<Category> const & categories) { ms_dungeonCategories = categories; }

std::pair<CrcString, int> DungeonCategoryMissionsTable::getCampaignAndRank(uint32 const missionId)
{
	std::map<uint32, std::pair<CrcString, int>>::const_iterator const found = ms_missionCampaigns.find(missionId);
	return found != ms_missionCampaigns.end() ? found->second : std::pair<CrcString, int>(CrcString(), 0);
}

void DungeonCategoryMissionsTable::setMissions(std::map<uint32, std::pair<CrcString, int>> const & missions) { ms_missionCampaigns = missions; }

int CharacterCreationTable::getNumberOfEntries() { return static_cast<int>(ms_characterCreationEntries.size()); }

CharacterCreationTable::Entry const & CharacterCreationTable::getEntry(int const index)
{
	FATAL(index < 0 || index >= getNumberOfEntries(), ("CharacterCreationTable::getEntry: index %d of %d", index, getNumberOfEntries()));
	return ms_characterCreationEntries[static_cast<size_t>(index)];
}

CharacterCreationTable::Entry const & CharacterCreationTable::findEntry(CrcString const & objectTemplateName)
{
	static Entry const s_empty;
	for (Entry const & entry : ms_characterCreationEntries)
		if (entry.objectTemplate == objectTemplateName)
			return entry;
	return s_empty;
}

void CharacterCreationTable::preloadCreationData(int)
{
}

CharacterCreationTable::Category const * CharacterCreationTable::Entry::findCategory(CrcString const & categoryName) const
{
	for (Category const & category : customizationCategories)
		if (category.name == categoryName)
			return &category;
	return nullptr;
}

CharacterCreationTable::Entry CharacterCreationTable::makeEntry(CrcString const & className)
{
	Entry entry;
	entry.name = className;
	return entry;
}

void CharacterCreationTable::setEntries(std::vector<Entry> const & entries) { ms_characterCreationEntries = entries; }
