#ifndef INCLUDED_ServerTrackedEventTable_H
#define INCLUDED_ServerTrackedEventTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

// The names of the client events the zone server may ask to hear about, looked up by the
// CRC-32C of a name. The table that reads them from the game data installs its
// implementation here; until then no name is known.
class ServerTrackedEventTable
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual CrcString getEventName(uint32 eventCrc) const = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation const * implementation);
	// The first name whose CRC is the id; an empty name when none is.
	static CrcString getEventName(uint32 eventCrc);
};

#endif
