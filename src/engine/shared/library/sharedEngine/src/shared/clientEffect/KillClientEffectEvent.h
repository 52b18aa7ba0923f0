#ifndef INCLUDED_KillClientEffectEvent_H
#define INCLUDED_KillClientEffectEvent_H

#include "shared/event/Event.h"

// "KillClientEffectEvent", fired on a client-effect object: the effect stops.
struct KillClientEffectEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & effect);
};

#endif
