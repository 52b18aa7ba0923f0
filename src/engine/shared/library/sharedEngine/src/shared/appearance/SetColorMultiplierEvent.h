#ifndef INCLUDED_SetColorMultiplierEvent_H
#define INCLUDED_SetColorMultiplierEvent_H

#include "shared/event/Event.h"

class FloatArgb;

// "SetColorMultiplierEvent" (colour), fired on an object: its appearance tints everything it
// draws by the colour, channel by channel, until the next one.
struct SetColorMultiplierEvent
{
	static EventType<FloatArgb const &> const & get();
	static void fire(EventContextOwner & object, FloatArgb const & color);
};

#endif
