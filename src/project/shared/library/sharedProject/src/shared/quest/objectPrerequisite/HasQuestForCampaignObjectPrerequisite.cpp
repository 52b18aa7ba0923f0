/*
 * Implements the campaign-quest prerequisite as a name prerequisite whose value is a dungeon
 * category. The editor's choices and the validation both use the dungeon category table.
 */
#include "shared/quest/objectPrerequisite/HasQuestForCampaignObjectPrerequisite.h"

#include "shared/dungeon/DungeonCategoryTable.h"

Tag const HasQuestForCampaignObjectPrerequisite::cms_tag = makeTag("HQFC");
char const * const HasQuestForCampaignObjectPrerequisite::cms_name = "HasQuestForCampaignObjectPrerequisite";

bool HasQuestForCampaignObjectPrerequisite::isSatisfied(Object const &) const
{
	// False for every object, without looking at it.
	return false;
}

void HasQuestForCampaignObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The result is discarded. The lookup is made for its warning on an unknown category.
	DungeonCategoryTable::findCategory(getNameValue(), ownerName);
}

char const * HasQuestForCampaignObjectPrerequisite::getKey() const
{
	return "dungeon category";
}

char const * HasQuestForCampaignObjectPrerequisite::getWrittenKey() const
{
	// Null, so the category is written without a value name.
	return nullptr;
}

std::vector<CrcString> HasQuestForCampaignObjectPrerequisite::getChoices() const
{
	// Choices come from the table that validate searches.
	return DungeonCategoryTable::getCategoryChoices();
}
