#ifndef INCLUDED_LootCategoryTable_H
#define INCLUDED_LootCategoryTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The valid loot category names, read from "system/lootcategory_table.xml" at every run of
// the ProjectInitializeChain:
//
//   FORM "LCAT" > CHUNK "0000" > one string per category, until the end of the chunk
//
// The names stay in file order, repeats kept. A missing file or any other version is fatal.
class LootCategoryTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "LootCategoryTable", and the table's event context.
	static void install();
	// Reads the file again; the names read before are gone whatever the file holds.
	static void load();

	static std::vector<CrcString> const & getCategories();
	// Nothing for the empty category; otherwise warns "'%s' specifies unknown loot category:
	// '%s'" (context, category) when no name equals it, letter case included.
	static void validate(CrcString const & category, CrcString const & context);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
