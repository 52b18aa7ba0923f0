#ifndef INCLUDED_CharacterFlagTable_H
#define INCLUDED_CharacterFlagTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the flags the servers keep for one character, each persistent or not, read
// from "system/characterflag_table.xml" (form "CFLG") at every run of the
// ProjectInitializeChain, in file order. Version chunk "0000" lists names, a name holding
// "nopersist_" being the non-persistent kind; version form "0001" lists the persistent names
// in chunk "PRST", then the others in chunk "NPST". A missing file or an unknown version is
// fatal.
class CharacterFlagTable
{
public:
	struct Row
	{
		CrcString name;
		// Kept as the servers mark it; nothing in the client asks it.
		bool persistent = true;
	};

	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "CharacterFlagTable", and the table's event context.
	static void install();

	// The names sorted by text.
	static std::vector<CrcString> getFlagNames();
	// The same behind an empty name, for choosers that offer "none".
	static std::vector<CrcString> getFlagNamesWithNone();
	// Warns "'%s' specifies unknown character flag '%s'" (owner, flag) when a non-empty flag
	// is not listed with that CRC and that very text.
	static void verifyFlag(CrcString const & owner, CrcString const & flag);

	// In file order.
	static std::vector<Row> const & getRows();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
