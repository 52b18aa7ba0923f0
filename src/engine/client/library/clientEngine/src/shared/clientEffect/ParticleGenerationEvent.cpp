/*
 * Keeps the on/off generation event type, made once at the first get; fire hands the flag to it
 * unchanged.
 */
#include "shared/clientEffect/ParticleGenerationEvent.h"

EventType<bool> const & ParticleGenerationEvent::get()
{
	static EventType<bool> const event("ParticleGenerationEvent");
	return event;
}

void ParticleGenerationEvent::fire(EventContextOwner & object, bool enabled)
{
	get().fire(object, enabled);
}
