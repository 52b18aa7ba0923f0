#ifndef INCLUDED_UiColorTable_H
#define INCLUDED_UiColorTable_H

#include "shared/core/CrcString.h"
#include "shared/math/PackedArgb.h"

#include <vector>

class DataFileReadInterface;
class LocalEventContext;

// Named colours of the user interface, read from "system/uicolor_table.xml" whenever the
// InitializeChain runs, so that pages name a colour instead of storing it. Entries keep their
// file order and two may share a name: lookups find the first. An unknown name answers the
// empty entry, transparent black; only validateColor warns about it.
class UiColorTable
{
public:
	struct Entry
	{
		CrcString name;
		PackedArgb color;
	};

	static char const * const cms_fileName;

	// The loader and the remove step, both "UiColorTable", on the InitializeChain and the
	// ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();
	// Reads the table from a reader at its form "UICT", replacing the entries.
	static void read(DataFileReadInterface & reader);

	static std::vector<Entry> const & getColors();
	static Entry const & findColor(CrcString const & name);
	// Warns "%s references unknown color '%s'" when the name is not in the table.
	static void validateColor(CrcString const & name, CrcString const & owner);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
