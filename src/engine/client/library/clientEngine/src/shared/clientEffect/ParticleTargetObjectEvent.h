#ifndef INCLUDED_ParticleTargetObjectEvent_H
#define INCLUDED_ParticleTargetObjectEvent_H

#include "shared/event/Event.h"

#include <memory>

class Object;

// "ParticleTargetObjectEvent" (target object), fired on an object: the particle emitters of
// its tree, and its client effects, aim their particles at the target and follow it.
struct ParticleTargetObjectEvent
{
	static EventType<std::shared_ptr<Object> const &> const & get();
	static void fire(EventContextOwner & object, std::shared_ptr<Object> const & target);
};

#endif
