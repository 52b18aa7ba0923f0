/*
 * Keeps the rate-multiplier event type, made once at the first get; fire passes the multiplier
 * through exactly as given.
 */
#include "shared/clientEffect/ParticleGenerationRateMultiplierEvent.h"

EventType<float> const & ParticleGenerationRateMultiplierEvent::get()
{
	static EventType<float> const event("ParticleGenerationRateMultiplierEvent");
	return event;
}

void ParticleGenerationRateMultiplierEvent::fire(EventContextOwner & object, float multiplier)
{
	get().fire(object, multiplier);
}
