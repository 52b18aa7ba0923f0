#ifndef INCLUDED_QuestStatusTable_H
#define INCLUDED_QuestStatusTable_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

#include <vector>

class LocalEventContext;

// The quests of each dungeon category, "system/queststatus_table.xml": form "QSTT" holding
// form "0000" of chunks "DATA", each the category's name and then its quest file names. The
// quest screens count quests per category from it. A missing file or an unknown version is
// fatal; a file that fails part-way leaves the previous rows.
class QuestStatusTable
{
public:
	struct Row
	{
		CrcString name;
		// In file order.
		std::vector<CrcString> names;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "QuestStatusTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<Row> const & getRows();
	// The first row of that category; an empty row when none has it.
	static Row const & findRow(CrcString const & categoryName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

	// Reads a table of this layout whose outer form has the given tag: the quest status
	// category table shares it.
	static std::vector<Row> readRows(CrcString const & fileName, Tag formTag);

private:
	static void load();
	static void remove();
};

#endif
