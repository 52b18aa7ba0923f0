/*
 * Returns the shared QueryType, made once on first use, and forwards ask to it with the default.
 */
#include "shared/ability/GetAbilityTargetQuery.h"

QueryType<uint32> const & GetAbilityTargetQuery::get()
{
	static QueryType<uint32> const s_type("GetAbilityTargetQuery");
	return s_type;
}

uint32 GetAbilityTargetQuery::ask(EventContextOwner & object, uint32 const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
