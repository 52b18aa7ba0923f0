#ifndef INCLUDED_ParticleGenerationRateMultiplierEvent_H
#define INCLUDED_ParticleGenerationRateMultiplierEvent_H

#include "shared/event/Event.h"

// "ParticleGenerationRateMultiplierEvent" (multiplier), fired on an object: its particle emitters
// make particles at their rate times the multiplier.
struct ParticleGenerationRateMultiplierEvent
{
	static EventType<float> const & get();
	static void fire(EventContextOwner & object, float multiplier);
};

#endif
