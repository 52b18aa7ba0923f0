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

// The object's team name, answered by its team property; an object without one leaves the
// asker's default (an empty name: no team).
struct GetTeamQuery
{
	static QueryType<CrcString const *> const & get();
	static CrcString const & query(EventContextOwner & object, CrcString const & defaultAnswer);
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
