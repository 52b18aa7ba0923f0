#ifndef INCLUDED_AccountFirstEventTable_H
#define INCLUDED_AccountFirstEventTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the account first events, the moments the user interface reports to the
// server once per account, each with an enabled mark, read from
// "system/accountfirstevent_table.xml" (form "AFET", version form "0000" of "DATA" chunks) on
// the engine's InitializeChain, in file order. The file may be missing: the game then starts
// with an empty table, and every non-empty name draws the warning when verified.
class AccountFirstEventTable
{
public:
	struct Row
	{
		CrcString name;
		// Kept as read; nothing in the client asks it.
		bool enabled = false;
	};

	static char const * const cms_fileName;
	// The labels of the table's editor: the list, a row's name and its mark.
	static char const * const cms_namesLabel;
	static char const * const cms_nameLabel;
	static char const * const cms_enabledLabel;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "AccountFirstEventTable", and the table's event context.
	static void install();

	// The first row whose name has that CRC; the shared empty row when none has.
	static Row const & findFirstEvent(uint32 crc);
	// In file order.
	static std::vector<CrcString> getFirstEventNames();
	// Warns "'%s' specifies accountFirstEventName '%s'" (owner, name) when the row found by
	// the name's CRC does not hold that very name; the empty name finds the empty row.
	static void verifyFirstEvent(CrcString const & owner, CrcString const & name);

	// In file order.
	static std::vector<Row> const & getRows();

	// Raises "FileResourceChangedEvent" after every load that found the file; null while not
	// installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
