/*
 * Keeps the removed-emitter event type, made at the first get; fire forwards the index as given,
 * without any range check.
 */
#include "shared/clientEffect/RemovedParticleEmitterTemplateEvent.h"

EventType<int> const & RemovedParticleEmitterTemplateEvent::get()
{
	static EventType<int> const event("RemovedParticleEmitterTemplateEvent");
	return event;
}

void RemovedParticleEmitterTemplateEvent::fire(EventContextOwner & object, int index)
{
	get().fire(object, index);
}
