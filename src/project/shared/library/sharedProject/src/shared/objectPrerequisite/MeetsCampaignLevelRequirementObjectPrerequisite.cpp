/*
 * Decides the campaign-level kind by comparing the object's level with the dungeon category's
 * minimum entry level, and checks the category name through DungeonCategoryTable.
 */
#include "shared/objectPrerequisite/MeetsCampaignLevelRequirementObjectPrerequisite.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/player/PlayerEvents.h"

Tag const MeetsCampaignLevelRequirementObjectPrerequisite::cms_tag = makeTag("MCLR");
char const * const MeetsCampaignLevelRequirementObjectPrerequisite::cms_name = "MeetsCampaignLevelRequirementObjectPrerequisite";

bool MeetsCampaignLevelRequirementObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Reaching the minimum counts: at an entry level of 12, level 12 holds and level 11 fails.
	return GetLevelQuery::query(asked(object), 0) >= DungeonCategoryTable::getCategory(getNameValue()).getMinimumEntryLevel();
}

void MeetsCampaignLevelRequirementObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// Only the warning that findCategory reports matters here; the category it returns is
	// discarded.
	DungeonCategoryTable::findCategory(getNameValue(), ownerName);
}

char const * MeetsCampaignLevelRequirementObjectPrerequisite::getKey() const
{
	return "dungeon category";
}

std::vector<CrcString> MeetsCampaignLevelRequirementObjectPrerequisite::getChoices() const
{
	return DungeonCategoryTable::getCategoryChoices();
}
