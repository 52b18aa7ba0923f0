#ifndef INCLUDED_VendorCategoryTable_H
#define INCLUDED_VendorCategoryTable_H

#include "shared/core/CrcString.h"

#include <string>

class LocalEventContext;

// The categories into which vendors sort their goods, from "system/vendorcategory_table.xml"
// (form "VCTT", version "0001": chunks "DATA" of key, name, icon and description). Empty until
// the ProjectInitializeChain loads it; each run reads the file afresh, and the ExitChain
// empties it.
class VendorCategoryTable
{
public:
	struct Category
	{
		CrcString key;
		CrcString name;
		CrcString icon;
		std::string description;
	};

	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and remove on the ExitChain, both
	// "VendorCategoryTable"; does not load.
	static void install();
	// Fatal for a missing file or an unknown version; fires "FileResourceChangedEvent" on the
	// table's context.
	static void load();

	// The first category of the key, else a category whose values are all empty.
	static Category const & find(CrcString const & key);
	static int getNumberOfCategories();

	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
