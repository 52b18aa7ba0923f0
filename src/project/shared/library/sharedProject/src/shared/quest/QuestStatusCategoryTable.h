#ifndef INCLUDED_QuestStatusCategoryTable_H
#define INCLUDED_QuestStatusCategoryTable_H

#include "shared/quest/QuestStatusTable.h"

#include <vector>

class LocalEventContext;

// The dungeon subcategories of each dungeon category, "system/queststatuscategory_table.xml":
// the quest status table's layout under form "QSCT", each row a category's name and its
// subcategory names. Loaded and kept; nothing in the client reads it yet.
class QuestStatusCategoryTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "QuestStatusCategoryTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<QuestStatusTable::Row> const & getRows();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
