/*
 * Keeps the client-effect-event event type, made once at the first get. Fire forwards the context
 * pointer, empty or not, and the id as given, and does no lookup of its own.
 */
#include "shared/clientEffect/PlayClientEffectEventEvent.h"

EventType<std::shared_ptr<Object> const &, uint32> const & PlayClientEffectEventEvent::get()
{
	static EventType<std::shared_ptr<Object> const &, uint32> const event("PlayClientEffectEventEvent");
	return event;
}

void PlayClientEffectEventEvent::fire(EventContextOwner & object, std::shared_ptr<Object> const & context, uint32 const eventId)
{
	get().fire(object, context, eventId);
}
