#ifndef INCLUDED_AddOverheadTextEvent_H
#define INCLUDED_AddOverheadTextEvent_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <string>

// "AddOverheadTextEvent" (style id, text), fired on an object: its overhead-text property
// floats the text above it in the style of that row of the overhead-text table. The style id
// is the CRC-32C of the row's name ("_hitHealth", "_xp", ...).
struct AddOverheadTextEvent
{
	static EventType<uint32, std::string const &> const & get();
	static void fire(EventContextOwner & object, uint32 styleId, std::string const & text);
};

#endif
