/*
 * Keeps the single named overhead-text event type and fires it on an object with a style id and
 * text.
 */
#include "shared/property/AddOverheadTextEvent.h"

EventType<uint32, std::string const &> const & AddOverheadTextEvent::get()
{
	static EventType<uint32, std::string const &> const event("AddOverheadTextEvent");
	return event;
}

void AddOverheadTextEvent::fire(EventContextOwner & object, uint32 const styleId, std::string const & text)
{
	get().fire(object, styleId, text);
}
