#pragma once

#include "shared/event/Event.h"

#include <utility>

// One query asked of one owner several times in a row, answered exactly as QueryType::ask
// would answer each time; the answerer is searched for again only when an answer may have
// moved it (RememberedAnswerer).
template <typename Answer, typename... Arguments>
class RepeatedQuery
{
public:
	RepeatedQuery(EventContextOwner & owner, QueryType<Answer, Arguments...> const & query) :
		m_context(owner.getEventContext()),
		m_query(query),
		m_answerer()
	{
	}

	RepeatedQuery(RepeatedQuery const &) = delete;
	RepeatedQuery & operator=(RepeatedQuery const &) = delete;

	Answer ask(Answer defaultAnswer, Arguments... arguments)
	{
		return m_query.ask(m_context, m_answerer, defaultAnswer, std::forward<Arguments>(arguments)...);
	}

private:
	// The owner's own pointer: a context made or replaced by an answer is seen.
	EventContext * const & m_context;
	QueryType<Answer, Arguments...> const & m_query;
	RememberedAnswerer m_answerer;
};
