/*
 * Makes one named event type on first use, keeps it, and fires it on an object with a colour.
 */
#include "shared/appearance/SetColorMultiplierEvent.h"

#include "shared/math/FloatArgb.h"

EventType<FloatArgb const &> const & SetColorMultiplierEvent::get()
{
	static EventType<FloatArgb const &> const event("SetColorMultiplierEvent");
	return event;
}

void SetColorMultiplierEvent::fire(EventContextOwner & object, FloatArgb const & color)
{
	get().fire(object, color);
}
