/*
 * Builds the named float event once, on first use, and fires it on a user with seconds.
 */
#include "shared/usable/SetUseTimeEvent.h"

EventType<float> const & SetUseTimeEvent::get()
{
	static EventType<float> const event("SetUseTimeEvent");
	return event;
}

void SetUseTimeEvent::fire(EventContextOwner & user, float const seconds)
{
	get().fire(user, seconds);
}
