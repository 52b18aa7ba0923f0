#ifndef INCLUDED_RemovedParticleEmitterTemplateEvent_H
#define INCLUDED_RemovedParticleEmitterTemplateEvent_H

#include "shared/event/Event.h"

// "RemovedParticleEmitterTemplateEvent" (index), fired on a particle appearance template by a
// tool that removed its emitter template at the index: every appearance of the template drops
// that emitter.
struct RemovedParticleEmitterTemplateEvent
{
	static EventType<int> const & get();
	static void fire(EventContextOwner & object, int index);
};

#endif
