/*
 * Keeps one QueryType for the auto-attack flag, built on first use; ask forwards the default.
 */
#include "shared/ability/GetAutoAttackQuery.h"

QueryType<bool> const & GetAutoAttackQuery::get()
{
	static QueryType<bool> const s_type("GetAutoAttackQuery");
	return s_type;
}

bool GetAutoAttackQuery::ask(EventContextOwner & object, bool const defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
