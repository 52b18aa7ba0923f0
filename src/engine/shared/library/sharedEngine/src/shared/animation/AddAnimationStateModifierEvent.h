#ifndef INCLUDED_AddAnimationStateModifierEvent_H
#define INCLUDED_AddAnimationStateModifierEvent_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// "AddAnimationStateModifierEvent" (modifier id, the CRC-32C of the modifier's name), fired on
// an object: its animation property counts the modifier once more.
struct AddAnimationStateModifierEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & object, uint32 modifierId);
};

#endif
