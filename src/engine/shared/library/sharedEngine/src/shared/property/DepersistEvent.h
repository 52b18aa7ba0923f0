#ifndef INCLUDED_DepersistEvent_H
#define INCLUDED_DepersistEvent_H

#include "shared/event/Event.h"

class Mapping;

// Fired on an object with a character's saved state, from which its properties restore their
// part. Nothing in the client fires it yet; the properties that keep saved state subscribe.
struct DepersistEvent
{
	static EventType<Mapping const &> const & get();
	static void fire(EventContextOwner & object, Mapping const & saved);
};

#endif
