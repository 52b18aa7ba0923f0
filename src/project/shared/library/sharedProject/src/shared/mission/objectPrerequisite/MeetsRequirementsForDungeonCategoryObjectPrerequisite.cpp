/*
 * Implements the "MRDC" prerequisite. The campaigns table decides whether the named dungeon
 * category is unlocked for the object. The category table supplies both the editor's choices and
 * the validation.
 */
#include "shared/mission/objectPrerequisite/MeetsRequirementsForDungeonCategoryObjectPrerequisite.h"

#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"

Tag const MeetsRequirementsForDungeonCategoryObjectPrerequisite::cms_tag = makeTag("MRDC");
char const * const MeetsRequirementsForDungeonCategoryObjectPrerequisite::cms_name = "MeetsRequirementsForDungeonCategoryObjectPrerequisite";

bool MeetsRequirementsForDungeonCategoryObjectPrerequisite::isSatisfied(Object const & object) const
{
	// A category missing from the campaigns table gives false here.
	return DungeonCategoryMissionsTable::isCampaignUnlocked(asked(object), getNameValue());
}

void MeetsRequirementsForDungeonCategoryObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	// The result is discarded; the look-up runs only for its warning on an unknown category.
	DungeonCategoryTable::findCategory(getNameValue(), ownerName);
}

char const * MeetsRequirementsForDungeonCategoryObjectPrerequisite::getKey() const
{
	return "dungeon category";
}

std::vector<CrcString> MeetsRequirementsForDungeonCategoryObjectPrerequisite::getChoices() const
{
	// The list starts with an empty name, then the categories in table order.
	return DungeonCategoryTable::getCategoryChoices();
}
