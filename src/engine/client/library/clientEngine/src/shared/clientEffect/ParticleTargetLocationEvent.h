#ifndef INCLUDED_ParticleTargetLocationEvent_H
#define INCLUDED_ParticleTargetLocationEvent_H

#include "shared/event/Event.h"
#include "shared/math/Vector.h"

// "ParticleTargetLocationEvent" (world position), fired on an object: the particle emitters
// of its tree, and its client effects, aim their particles at that point.
struct ParticleTargetLocationEvent
{
	static EventType<Vector const &> const & get();
	static void fire(EventContextOwner & object, Vector const & position);
};

#endif
