/*
 * Keeps the action-context event type, made at the first get. Fire passes the source and then the
 * target, either of which may be empty, to whatever subscribes on the effect.
 */
#include "shared/clientEffect/SetActionContextEvent.h"

EventType<std::shared_ptr<Object> const &, std::shared_ptr<Object> const &> const & SetActionContextEvent::get()
{
	static EventType<std::shared_ptr<Object> const &, std::shared_ptr<Object> const &> const event("SetActionContextEvent");
	return event;
}

void SetActionContextEvent::fire(EventContextOwner & effect, std::shared_ptr<Object> const & source, std::shared_ptr<Object> const & target)
{
	get().fire(effect, source, target);
}
