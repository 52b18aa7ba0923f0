/*
 * Keeps the event type as a function-local static built on the first call, so fire and any
 * subscriber that goes through get share one instance; fire passes its arguments through
 * unchanged.
 */
#include "shared/interaction/ConversationShowEvent.h"

EventType<std::shared_ptr<Object> const &, CrcString const &, std::vector<ConversationResponse> const &> const & ConversationShowEvent::get()
{
	static EventType<std::shared_ptr<Object> const &, CrcString const &, std::vector<ConversationResponse> const &> const s_type("ConversationShowEvent");
	return s_type;
}

void ConversationShowEvent::fire(EventContextOwner & owner, std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses)
{
	get().fire(owner, object, text, responses);
}
