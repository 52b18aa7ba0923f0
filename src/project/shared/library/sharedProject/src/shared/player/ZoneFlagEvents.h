#ifndef INCLUDED_ZoneFlagEvents_H
#define INCLUDED_ZoneFlagEvents_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// The zone flags of the zone being played, each named by the CRC-32C of its name in the zone
// flag table. The session model fires the two events on every object when a flag is set or
// cleared, and answers the query.

struct AddZoneFlagEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & owner, uint32 flag);
};

struct RemoveZoneFlagEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & owner, uint32 flag);
};

struct HasZoneFlagQuery
{
	static QueryType<bool, uint32> const & get();
	static bool ask(EventContextOwner & owner, uint32 flag, bool defaultAnswer);
};

#endif
