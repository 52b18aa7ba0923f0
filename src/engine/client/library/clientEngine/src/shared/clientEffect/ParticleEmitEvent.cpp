/*
 * Keeps the emit event's type as a named static made at the first get; fire passes the transform
 * through by reference.
 */
#include "shared/clientEffect/ParticleEmitEvent.h"

EventType<Transform const &> const & ParticleEmitEvent::get()
{
	static EventType<Transform const &> const event("ParticleEmitEvent");
	return event;
}

void ParticleEmitEvent::fire(EventContextOwner & object, Transform const & ownerToWorld)
{
	get().fire(object, ownerToWorld);
}
