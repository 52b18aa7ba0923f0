#ifndef INCLUDED_AchievementDisplayCategoryTable_H
#define INCLUDED_AchievementDisplayCategoryTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the groups achievements are listed under, read from
// "system/achievement_display_category_table.xml" (form "ADCT", version form "0000", chunk
// "DATA" of names) on the engine's InitializeChain, kept sorted by text without repeats. A
// missing file or any other version is fatal.
class AchievementDisplayCategoryTable
{
public:
	static char const * const cms_fileName;
	// The labels of the table's editor.
	static char const * const cms_achievementDisplayCategoriesLabel;
	static char const * const cms_achievementDisplayCategoryLabel;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "AchievementDisplayCategoryTable", and the table's event context.
	static void install();

	static std::vector<CrcString> const & getCategories();
	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

	// Reads the file again; the InitializeChain's entry.
	static void load();

private:
	static void remove();
};

#endif
