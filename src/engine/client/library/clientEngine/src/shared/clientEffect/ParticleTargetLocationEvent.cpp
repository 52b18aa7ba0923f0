/*
 * Keeps the target-location event type, made at the first get; fire forwards the world position by
 * reference to the subscribers.
 */
#include "shared/clientEffect/ParticleTargetLocationEvent.h"

EventType<Vector const &> const & ParticleTargetLocationEvent::get()
{
	static EventType<Vector const &> const event("ParticleTargetLocationEvent");
	return event;
}

void ParticleTargetLocationEvent::fire(EventContextOwner & object, Vector const & position)
{
	get().fire(object, position);
}
