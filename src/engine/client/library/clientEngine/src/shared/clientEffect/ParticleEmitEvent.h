#ifndef INCLUDED_ParticleEmitEvent_H
#define INCLUDED_ParticleEmitEvent_H

#include "shared/event/Event.h"
#include "shared/math/Transform.h"

// "ParticleEmitEvent" (transform), fired on a root object: every particle emitter of its tree
// emits one particle in the next frame, born as its owner were at the transform.
struct ParticleEmitEvent
{
	static EventType<Transform const &> const & get();
	static void fire(EventContextOwner & object, Transform const & ownerToWorld);
};

#endif
