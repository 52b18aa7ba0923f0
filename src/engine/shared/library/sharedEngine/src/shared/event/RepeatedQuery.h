#pragma once

#include "shared/event/Event.h"

#include <cstring>
#include <utility>

// One query asked of one owner several times in a row, answered exactly as QueryType::ask
// would answer each time. The ask searches the owner's subscriptions for the answerer; here
// the search is made again only when an answer may have changed them. A query has at most one
// answerer, so a remembered entry that still lies in the same array of the same length and
// still carries the query's id is the entry a fresh search would find.
template <typename Answer, typename... Arguments>
class RepeatedQuery
{
public:
	RepeatedQuery(EventContextOwner & owner, QueryType<Answer, Arguments...> const & query) :
		m_context(owner.getEventContext()),
		m_id(query.getId()),
		m_searched(nullptr),
		m_subscriptions(nullptr),
		m_count(0),
		m_answerer(nullptr)
	{
	}

	RepeatedQuery(RepeatedQuery const &) = delete;
	RepeatedQuery & operator=(RepeatedQuery const &) = delete;

	Answer ask(Answer defaultAnswer, Arguments... arguments)
	{
		EventContext const * const context = m_context;
		if (!context)
			return defaultAnswer;
		auto const & subscriptions = context->subscriptions;
		if (context != m_searched || subscriptions.data() != m_subscriptions || subscriptions.size() != m_count || (m_answerer && m_answerer->id != m_id))
		{
			m_answerer = Query::findSubscription(context, m_id);
			m_searched = context;
			m_subscriptions = subscriptions.data();
			m_count = subscriptions.size();
		}
		if (!m_answerer)
			return defaultAnswer;
		Answer (AnyEventSubscriber::*handler)(Arguments...);
		memcpy(&handler, m_answerer->handler, sizeof(handler));
		return (static_cast<AnyEventSubscriber *>(m_answerer->subscriber)->*handler)(std::forward<Arguments>(arguments)...);
	}

private:
	// The owner's own pointer: a context made or replaced by an answer is seen.
	EventContext * const & m_context;
	uint32 const m_id;
	EventContext const * m_searched;
	EventSubscription const * m_subscriptions;
	size_t m_count;
	EventSubscription const * m_answerer;
};
