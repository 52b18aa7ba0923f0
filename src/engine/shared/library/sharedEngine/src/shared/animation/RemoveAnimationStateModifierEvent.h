#ifndef INCLUDED_RemoveAnimationStateModifierEvent_H
#define INCLUDED_RemoveAnimationStateModifierEvent_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// "RemoveAnimationStateModifierEvent" (modifier id), fired on an object: its animation property
// counts the modifier once less and forgets it at zero.
struct RemoveAnimationStateModifierEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & object, uint32 modifierId);
};

#endif
