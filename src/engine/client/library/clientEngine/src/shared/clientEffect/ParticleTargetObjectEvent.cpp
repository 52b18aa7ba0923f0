/*
 * Keeps the target-object event type, made once at the first get; fire itself passes the target
 * pointer on by reference, whether it is empty or not.
 */
#include "shared/clientEffect/ParticleTargetObjectEvent.h"

EventType<std::shared_ptr<Object> const &> const & ParticleTargetObjectEvent::get()
{
	static EventType<std::shared_ptr<Object> const &> const event("ParticleTargetObjectEvent");
	return event;
}

void ParticleTargetObjectEvent::fire(EventContextOwner & object, std::shared_ptr<Object> const & target)
{
	get().fire(object, target);
}
