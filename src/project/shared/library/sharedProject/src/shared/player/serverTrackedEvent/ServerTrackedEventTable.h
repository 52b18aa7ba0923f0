#ifndef INCLUDED_ServerTrackedEventTable_H
#define INCLUDED_ServerTrackedEventTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class LocalEventContext;

// The names of the client events the zone server may ask to hear about, read from
// "system/server_tracked_event_table.xml" (form "STET", chunk "0000": one name after
// another) at every run of the ProjectInitializeChain, in file order. The server names an
// event by the CRC-32C of its name; goal tasks that name one are checked against the table. A
// missing file or an unknown version is fatal.
class ServerTrackedEventTable
{
public:
	static char const * const cms_fileName;
	// The labels of the table's editing form, which name its values.
	static char const * const cms_eventNamesLabel;
	static char const * const cms_eventNameLabel;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "ServerTrackedEventTable", and the table's event context.
	static void install();

	// The first name whose CRC is the id; an empty name when none is.
	static CrcString const & getEventName(uint32 eventCrc);
	// Warns "%s:  Event name %s does not exist in ServerTrackedEventTable" (caller, event)
	// when no name is the event's, in CRC and text.
	static void validateEventName(CrcString const & eventName, CrcString const & callerName);

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
