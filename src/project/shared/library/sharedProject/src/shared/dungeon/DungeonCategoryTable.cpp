#include "shared/dungeon/DungeonCategoryTable.h"

#include "shared/core/SharedGameConfig.h"

#include "shared/core/ErrorReporter.h"

#include <algorithm>
#include <limits>

namespace DungeonCategoryTableNamespace
{
	std::vector<DungeonCategoryTable::Category> ms_dungeonCategories;
}

using namespace DungeonCategoryTableNamespace;

std::vector<DungeonCategoryTable::Category> const & DungeonCategoryTable::getCategories()
{
	return ms_dungeonCategories;
}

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

DungeonCategoryTable::Category const * DungeonCategoryTable::findCategory(CrcString const & name, CrcString const & owner)
{
	Category const * const category = getCategory(name);
	WARNING(!category && !ms_dungeonCategories.empty(), ("'%s' specifies unknown dungeon category: '%s'", owner.getString(), name.getString()));
	return category;
}

int32 DungeonCategoryTable::getCampaignLevelRequirement(Category const & category)
{
	// Both values come from data files: the difference is taken wide and held in range.
	int64 const requirement = static_cast<int64>(category.recommendedLevelMinimum) - SharedGameConfig::getLevelRequirementAllowance();
	return static_cast<int32>(std::clamp<int64>(requirement, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

void DungeonCategoryTable::setCategories(std::vector<Category> const & categories)
{
	ms_dungeonCategories = categories;
}
