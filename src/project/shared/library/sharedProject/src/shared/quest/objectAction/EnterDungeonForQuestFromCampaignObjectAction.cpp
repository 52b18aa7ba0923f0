/*
 * Implements campaign dungeon entry as a name action whose value is a dungeon category from the
 * category table.
 */
#include "shared/quest/objectAction/EnterDungeonForQuestFromCampaignObjectAction.h"

#include "shared/dungeon/DungeonCategoryTable.h"

Tag const EnterDungeonForQuestFromCampaignObjectAction::cms_tag = makeTag("EDQC");
char const * const EnterDungeonForQuestFromCampaignObjectAction::cms_name = "EnterDungeonForQuestFromCampaignObjectAction";

void EnterDungeonForQuestFromCampaignObjectAction::validate(CrcString const & ownerName, void *) const
{
	// The lookup's result is thrown away. The call is made only for the warning it gives on an
	// unknown category.
	DungeonCategoryTable::findCategory(getNameValue(), ownerName);
}

char const * EnterDungeonForQuestFromCampaignObjectAction::getKey() const
{
	return "dungeon category";
}

std::vector<CrcString> EnterDungeonForQuestFromCampaignObjectAction::getChoices() const
{
	// The options come from the table that validate searches.
	return DungeonCategoryTable::getCategoryChoices();
}
