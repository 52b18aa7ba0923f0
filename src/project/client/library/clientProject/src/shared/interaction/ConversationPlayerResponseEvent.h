#ifndef INCLUDED_ConversationPlayerResponseEvent_H
#define INCLUDED_ConversationPlayerResponseEvent_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

class Object;

// "ConversationPlayerResponseEvent", fired on the character the player answers: the local
// player and the id of the chosen response. The character's conversation property plays the
// response's effects.
struct ConversationPlayerResponseEvent
{
	static EventType<Object &, int32> const & get();
	static void fire(EventContextOwner & character, Object & player, int32 responseId);
};

#endif
