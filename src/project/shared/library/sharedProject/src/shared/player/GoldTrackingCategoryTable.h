#ifndef INCLUDED_GoldTrackingCategoryTable_H
#define INCLUDED_GoldTrackingCategoryTable_H

#include "shared/core/CrcString.h"

#include <array>
#include <vector>

class LocalEventContext;

// The categories the servers book changes of a character's gold under, read from
// "system/gold_tracking_category_table.xml" (form "GTCT", version form "0003") on the engine's
// InitializeChain: the names data may choose from (chunk "EDTR", kept sorted by text) and the
// eleven that the game's own bookings use (chunk "SERV", in slot order). A missing file or any
// other version is fatal.
class GoldTrackingCategoryTable
{
public:
	static int const cms_numberOfServerCategories = 11;
	typedef std::array<CrcString, cms_numberOfServerCategories> ServerCategories;

	static char const * const cms_fileName;
	// The labels of the table's editor.
	static char const * const cms_goldTrackingCategoryLabel;
	static char const * const cms_categoryLabel;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "GoldTrackingCategoryTable", and the table's event context.
	static void install();

	// Sorted by text; repeats stay.
	static std::vector<CrcString> const & getCategories();
	// The fixed bookings' categories, in slot order. Nothing in the client books gold.
	static ServerCategories const & getServerCategories();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
