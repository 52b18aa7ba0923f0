#ifndef INCLUDED_ItemMarketingCategoryTable_H
#define INCLUDED_ItemMarketingCategoryTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The marketing categories items may name, read from
// "system/item_marketing_category_table.xml" (form "IMCT", version form "0000", chunk "DATA"
// of names) at every run of the engine's InitializeChain, kept sorted by text with repeats.
// Item template validation checks its category here. A missing file or any other version is
// fatal.
class ItemMarketingCategoryTable
{
public:
	static char const * const cms_fileName;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "ItemMarketingCategoryTable", and the table's event context.
	static void install();
	// Reads the file again; the InitializeChain's entry.
	static void load();
	// Empties the table and releases its event context.
	static void remove();

	static std::vector<CrcString> const & getCategories();
	// Warns "'%s' missing marketing category" (owner) for an empty category, and
	// "'%s' specifies unknown marketing category: '%s'" (owner, category) for one not listed.
	static void validate(CrcString const & category, CrcString const & ownerName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();
};

#endif
