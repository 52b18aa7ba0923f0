#ifndef INCLUDED_NotifyTable_H
#define INCLUDED_NotifyTable_H

#include "shared/core/CrcString.h"

#include <string>

// The named notices {title, text} of "system/notify_table.xml" (form "NOTT", version "0002":
// chunk "DFLT", the default entry, then chunks "DATA" in order). The servers name a notice
// by the CRC-32C of its entry's name; the windows and the connections' handlers turn an id or
// a name into the entry they show. A name or id the table does not hold answers the default
// entry, so a notice is never lost for want of an entry. The table loads at install and on
// every run of the ProjectInitializeChain, each time afresh.
class NotifyTable
{
public:
	struct Entry
	{
		CrcString name;
		std::string title;
		std::string text;
	};

	static void install();

	// The first entry of that name, else the default entry.
	static Entry const & getEntry(CrcString const & name);
	// The first entry whose name's CRC-32C is the id, else the default entry (an empty
	// name's id is 0, so 0 finds an entry named "" when there is one).
	static Entry const & getEntry(uint32 id);

private:
	static void load();
	static void remove();
};

#endif
