/*
 * Keeps one function-local event type, built on first use, and fires it on the character with the
 * player and the response id.
 */
#include "shared/interaction/ConversationPlayerResponseEvent.h"

EventType<Object &, int32> const & ConversationPlayerResponseEvent::get()
{
	static EventType<Object &, int32> const s_type("ConversationPlayerResponseEvent");
	return s_type;
}

void ConversationPlayerResponseEvent::fire(EventContextOwner & character, Object & player, int32 const responseId)
{
	get().fire(character, player, responseId);
}
