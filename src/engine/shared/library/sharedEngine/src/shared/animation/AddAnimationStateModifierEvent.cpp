/*
 * Holds one named event, made on first use, for adding a modifier, and fires it on an object.
 */
#include "shared/animation/AddAnimationStateModifierEvent.h"

EventType<uint32> const & AddAnimationStateModifierEvent::get()
{
	static EventType<uint32> const event("AddAnimationStateModifierEvent");
	return event;
}

void AddAnimationStateModifierEvent::fire(EventContextOwner & object, uint32 const modifierId)
{
	get().fire(object, modifierId);
}
