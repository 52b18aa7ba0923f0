#ifndef INCLUDED_SetActionContextEvent_H
#define INCLUDED_SetActionContextEvent_H

#include "shared/event/Event.h"

#include <memory>

class Object;

// "SetActionContextEvent" (source, target), fired on a client-effect object: the objects its
// sub-effects act from and on. Nothing fires it yet; an effect without it acts on itself.
struct SetActionContextEvent
{
	static EventType<std::shared_ptr<Object> const &, std::shared_ptr<Object> const &> const & get();
	static void fire(EventContextOwner & effect, std::shared_ptr<Object> const & source, std::shared_ptr<Object> const & target);
};

#endif
