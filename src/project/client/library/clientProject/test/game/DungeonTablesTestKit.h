#ifndef INCLUDED_DungeonTablesTestKit_H
#define INCLUDED_DungeonTablesTestKit_H

#include "shared/core/ProjectInitializeChain.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/dungeon/DungeonTable.h"
#include "shared/mission/MissionTemplateList.h"
#include "shared/mission/MissionTypeTable.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DungeonTableFiles.h"
#include "testSupport/TestDataKit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace DungeonTablesTestKitNamespace
{
	// Installs the two tables on the game's chain when the test has not; the exit chain takes
	// them down.
	inline void installDungeonTables()
	{
		ProjectInitializeChain::install();
		auto const installed = [](char const * const name) {
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			return std::find(names.begin(), names.end(), name) != names.end();
		};
		if (!installed("DungeonCategoryTable"))
			DungeonCategoryTable::install();
		if (!installed("DungeonTable"))
			DungeonTable::install();
	}

	inline void runEntry(char const * const name)
	{
		std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
		for (int index = 0; index < static_cast<int>(names.size()); ++index)
			if (names[index] == name)
				ProjectInitializeChain::runEntry(index);
	}
}

// The mission tables the campaign lists need: a mission type table of one type ("story")
// read, the campaign table installed on the game's chain (read by its entry once written), and
// the mission templates' list.
inline void installMissionTables(TestDataKit & kit)
{
	DataFileBuilder types;
	types.form("MTYP").form("0000").chunk("DATA").str("story").str("Story").str("Hunting").str("").end().end().end();
	kit.writeFile(MissionTypeTable::cms_fileName, types.toIff());
	std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
	auto const installed = [&names](char const * const name) { return std::find(names.begin(), names.end(), name) != names.end(); };
	if (!installed("MissionTypeTable"))
		MissionTypeTable::install();
	DungeonTablesTestKitNamespace::runEntry("MissionTypeTable");
	if (!installed("DungeonCategoryMissionsTable"))
		DungeonCategoryMissionsTable::install();
	MissionTemplateList::install();
}

// Writes the category table into the kit and reads it as the loading window does.
inline void loadDungeonCategories(TestDataKit & kit, std::vector<DungeonTableFiles::Category> const & categories)
{
	DungeonTablesTestKitNamespace::installDungeonTables();
	kit.writeFile(DungeonTableFiles::cms_categoryTableName, DungeonTableFiles::makeCategoryTable(categories).toIff());
	DungeonTablesTestKitNamespace::runEntry("DungeonCategoryTable");
}

// Writes the dungeon and category tables into the kit and reads them as the loading window does.
inline void loadDungeonTables(TestDataKit & kit, std::vector<DungeonTableFiles::Row> const & rows, std::vector<DungeonTableFiles::Category> const & categories = {})
{
	loadDungeonCategories(kit, categories);
	kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", rows).toIff());
	DungeonTablesTestKitNamespace::runEntry("DungeonTable");
}

#endif
