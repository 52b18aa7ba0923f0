/*
 * Holds the single event type used to restore saved state, created on first use, and fires it on
 * an object with the saved mapping.
 */
#include "shared/property/DepersistEvent.h"

#include "shared/data/Mapping.h"

EventType<Mapping const &> const & DepersistEvent::get()
{
	// A function-local static, built on the first call, so every caller shares one instance
	// whatever the order of static initialization.
	static EventType<Mapping const &> const s_type("DepersistEvent");
	return s_type;
}

void DepersistEvent::fire(EventContextOwner & object, Mapping const & saved)
{
	get().fire(object, saved);
}
