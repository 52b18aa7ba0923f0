#include "shared/objectPrerequisite/MeetsCampaignLevelRequirementObjectPrerequisite.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/player/PlayerEvents.h"

Tag const MeetsCampaignLevelRequirementObjectPrerequisite::cms_tag = makeTag("MCLR");
char const * const MeetsCampaignLevelRequirementObjectPrerequisite::cms_name = "MeetsCampaignLevelRequirementObjectPrerequisite";

bool MeetsCampaignLevelRequirementObjectPrerequisite::isSatisfied(Object const & object) const
{
	static DungeonCategoryTable::Category const s_defaultCategory;
	DungeonCategoryTable::Category const * const category = DungeonCategoryTable::getCategory(getNameValue());
	return GetLevelQuery::query(asked(object), 0) >= DungeonCategoryTable::getCampaignLevelRequirement(category ? *category : s_defaultCategory);
}

void MeetsCampaignLevelRequirementObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	static_cast<void>(DungeonCategoryTable::findCategory(getNameValue(), ownerName));
}

char const * MeetsCampaignLevelRequirementObjectPrerequisite::getKey() const
{
	return "dungeon category";
}

std::vector<CrcString> MeetsCampaignLevelRequirementObjectPrerequisite::getChoices() const
{
	std::vector<CrcString> choices(1);
	for (DungeonCategoryTable::Category const & category : DungeonCategoryTable::getCategories())
		choices.push_back(category.name);
	return choices;
}
