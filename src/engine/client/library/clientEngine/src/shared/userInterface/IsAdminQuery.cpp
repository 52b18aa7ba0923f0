/*
 * Asks the one lazily created "IsAdminQuery" query type on a given context, with the caller's
 * default.
 */
#include "shared/userInterface/IsAdminQuery.h"

#include "shared/event/Event.h"

bool IsAdminQuery::query(EventContextOwner & context, bool const defaultAnswer)
{
	return get().ask(context, defaultAnswer);
}

QueryType<bool> const & IsAdminQuery::get()
{
	static QueryType<bool> const s_query("IsAdminQuery");
	return s_query;
}
