/*
 * Keeps the reset event type, a named static made at the first get; fire sends it without
 * arguments.
 */
#include "shared/clientEffect/ParticleResetEvent.h"

EventType<> const & ParticleResetEvent::get()
{
	static EventType<> const event("ParticleResetEvent");
	return event;
}

void ParticleResetEvent::fire(EventContextOwner & object)
{
	get().fire(object);
}
