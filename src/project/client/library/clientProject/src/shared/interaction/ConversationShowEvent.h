#ifndef INCLUDED_ConversationShowEvent_H
#define INCLUDED_ConversationShowEvent_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <vector>

class Object;

// One answer the player may give in a conversation.
struct ConversationResponse
{
	CrcString text;
	int32 id = 0;
};

// "ConversationShowEvent", fired on the session: show the object's conversation text with
// its answers (a bark shows an empty text and none). The heads-up display hears it.
struct ConversationShowEvent
{
	static EventType<std::shared_ptr<Object> const &, CrcString const &, std::vector<ConversationResponse> const &> const & get();
	static void fire(EventContextOwner & owner, std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses);
};

#endif
