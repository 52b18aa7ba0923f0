#ifndef INCLUDED_ParticleResetEvent_H
#define INCLUDED_ParticleResetEvent_H

#include "shared/event/Event.h"

// "ParticleResetEvent", fired on an object: its particle appearance starts over from the first
// pass, with the same random sequence as before.
struct ParticleResetEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & object);
};

#endif
