#ifndef INCLUDED_AccountFlagTable_H
#define INCLUDED_AccountFlagTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the flags the servers keep for a whole account, read from
// "system/accountflag_table.xml" (form "AFLG", chunk "0000": one name after another) at every
// run of the ProjectInitializeChain, in file order. The client never sets a flag; the table
// lets data that names one be checked. A missing file or an unknown version is fatal.
class AccountFlagTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "AccountFlagTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<CrcString> const & getFlags();
	// Warns "'%s' specifies unknown account flag '%s'" (owner, flag) when a non-empty flag
	// is not listed with that CRC and that very text.
	static void verifyFlag(CrcString const & owner, CrcString const & flag);

	// A flag the servers know; nothing in the client tests it.
	static CrcString const & getLogExpandedZoneTransfersFlag();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
