#ifndef INCLUDED_PlayClientEffectEventEvent_H
#define INCLUDED_PlayClientEffectEventEvent_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>

class Object;

// "PlayClientEffectEventEvent" (context object, client-effect event id), fired on an object:
// its client-effect-event property plays the effects that the client-effect event table binds
// to the id (the CRC-32C of the event's name). The context is the other party of the effect
// (a quest's quester, an ability's target) and may be empty.
struct PlayClientEffectEventEvent
{
	static EventType<std::shared_ptr<Object> const &, uint32> const & get();
	static void fire(EventContextOwner & object, std::shared_ptr<Object> const & context, uint32 eventId);
};

#endif
