/*
 * Names the event type once and fires it on a given effect.
 */
#include "shared/clientEffect/KillClientEffectEvent.h"

EventType<> const & KillClientEffectEvent::get()
{
	static EventType<> const event("KillClientEffectEvent");
	return event;
}

void KillClientEffectEvent::fire(EventContextOwner & effect)
{
	get().fire(effect);
}
