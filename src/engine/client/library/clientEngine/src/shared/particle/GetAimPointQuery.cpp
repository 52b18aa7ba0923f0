/*
 * Keeps one query named "GetAimPointQuery", built on first use, and asks it of an object with the
 * given default answer.
 */
#include "shared/particle/GetAimPointQuery.h"

QueryType<Vector> const & GetAimPointQuery::get()
{
	static QueryType<Vector> const s_query("GetAimPointQuery");
	return s_query;
}

Vector GetAimPointQuery::query(EventContextOwner & object, Vector const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
