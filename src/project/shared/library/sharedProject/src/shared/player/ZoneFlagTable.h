#ifndef INCLUDED_ZoneFlagTable_H
#define INCLUDED_ZoneFlagTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of the zone flags, read from "system/zoneflag_table.xml" (form "ZFLG", chunk
// "0000": one name after another) at every run of the ProjectInitializeChain, in file order;
// the first is the default zone flag. The zone-flag actions and prerequisite, collision edges
// and dungeon templates take their names and choices from it. A missing file or an unknown
// version is fatal.
class ZoneFlagTable
{
public:
	static char const * const cms_fileName;
	// The labels of the table's editing form, which name its values.
	static char const * const cms_zoneFlagsLabel;
	static char const * const cms_zoneFlagLabel;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "ZoneFlagTable", and the table's event context.
	static void install();

	// In file order.
	static std::vector<CrcString> const & getZoneFlags();
	// The first name; empty when the table is.
	static CrcString const & getFirstName();
	// Warns "'%s' specifies unknown zone flag '%s'" (caller, flag) when no name has the
	// flag's text, wherever it stands.
	static void validateZoneFlag(CrcString const & callerName, CrcString const & zoneFlagName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
