#ifndef INCLUDED_ParticleGenerationEvent_H
#define INCLUDED_ParticleGenerationEvent_H

#include "shared/event/Event.h"

// "ParticleGenerationEvent" (on), fired on an object: its particle emitters start (true) or stop
// (false) making particles; live particles run on.
struct ParticleGenerationEvent
{
	static EventType<bool> const & get();
	static void fire(EventContextOwner & object, bool enabled);
};

#endif
