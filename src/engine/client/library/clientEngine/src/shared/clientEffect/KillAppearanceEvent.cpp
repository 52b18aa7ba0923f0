/*
 * Keeps the kill event's type as a named static made at the first get, and fires it with no
 * payload.
 */
#include "shared/clientEffect/KillAppearanceEvent.h"

EventType<> const & KillAppearanceEvent::get()
{
	static EventType<> const event("KillAppearanceEvent");
	return event;
}

void KillAppearanceEvent::fire(EventContextOwner & object)
{
	get().fire(object);
}
