#ifndef INCLUDED_ClientEffectEventTable_H
#define INCLUDED_ClientEffectEventTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class EventContextOwner;

// The names of the client-effect events, read from "system/clienteffect_event_table.xml"
// (form "CEVT", versions "0000" and "0001") whenever the InitializeChain runs. Events travel
// as the CRC-32C of their names; the table turns ids back into names, lists the names for
// editors (sorted by text) and warns about names it lacks. Its own event context hears
// "FileResourceChangedEvent" after each load.
class ClientEffectEventTable
{
public:
	static char const * const cms_fileName;

	// The loader and the remove step, both "ClientEffectEventTable", on the InitializeChain
	// and the ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();

	static std::vector<CrcString> const & getEvents();
	// The first name whose CRC is the id; the empty name for none.
	static CrcString const & getEvent(uint32 eventId);
	// Warns "%s: unknown client effect event '%s'" (context, name) for a non-empty name the
	// table lacks.
	static void validateEvent(CrcString const & name, CrcString const & context);
	// Null before install and after removal.
	static EventContextOwner * getEventContextOwner();

private:
	static void remove();
};

#endif
