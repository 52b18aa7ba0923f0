#ifndef INCLUDED_KillAppearanceEvent_H
#define INCLUDED_KillAppearanceEvent_H

#include "shared/event/Event.h"

// "KillAppearanceEvent", fired on a root object: the particle appearances of its tree, which
// subscribe on their root, stop emitting and die out.
struct KillAppearanceEvent
{
	static EventType<> const & get();
	static void fire(EventContextOwner & object);
};

#endif
