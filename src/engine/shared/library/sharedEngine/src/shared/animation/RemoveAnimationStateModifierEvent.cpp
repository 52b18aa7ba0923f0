/*
 * Fires a single remove-modifier event on an object, carrying the modifier id. The event is
 * created on first use and shared by every caller.
 */
#include "shared/animation/RemoveAnimationStateModifierEvent.h"

EventType<uint32> const & RemoveAnimationStateModifierEvent::get()
{
	static EventType<uint32> const event("RemoveAnimationStateModifierEvent");
	return event;
}

void RemoveAnimationStateModifierEvent::fire(EventContextOwner & object, uint32 const modifierId)
{
	get().fire(object, modifierId);
}
