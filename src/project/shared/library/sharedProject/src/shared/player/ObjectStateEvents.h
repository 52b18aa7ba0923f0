#ifndef INCLUDED_ObjectStateEvents_H
#define INCLUDED_ObjectStateEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

// A world object's team, busy and invulnerable state as the zone server sets it, fired on the
// object: its team property, player property and AI properties keep them.

// The new team's name.
struct SetTeamEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & teamName);
};

struct SetBusyEvent
{
	static EventType<bool> const & get();
	static void fire(EventContextOwner & object, bool busy);
};

struct SetInvulnerableEvent
{
	static EventType<bool> const & get();
	static void fire(EventContextOwner & object, bool invulnerable);
};

#endif
