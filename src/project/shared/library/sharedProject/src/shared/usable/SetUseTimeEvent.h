#ifndef INCLUDED_SetUseTimeEvent_H
#define INCLUDED_SetUseTimeEvent_H

#include "shared/event/Event.h"

// Fired on the object that begins to use a usable object: how many seconds the use takes. The
// use ability of the user sets its timer to it.
struct SetUseTimeEvent
{
	static EventType<float> const & get();
	static void fire(EventContextOwner & user, float seconds);
};

#endif
