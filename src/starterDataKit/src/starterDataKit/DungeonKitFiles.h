#ifndef INCLUDED_DungeonKitFiles_H
#define INCLUDED_DungeonKitFiles_H

#include <string>

// The dungeon tables of the starter data kit: one category, "tutorial", and one row, the kit's
// newbie dungeon "dungeon/tutorial.dng" in that category.
namespace DungeonKitFiles
{
	char const * const cms_dungeonCategoryTableName = "system/dungeoncategory_table.xml";
	char const * const cms_dungeonTableName = "system/dungeon_table.xml";

	std::string makeDungeonCategoryTable();
	std::string makeDungeonTable();
}

#endif
