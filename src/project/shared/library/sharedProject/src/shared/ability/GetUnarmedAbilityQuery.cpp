/*
 * Holds one QueryType for the unarmed ability, created on the first call and shared by every
 * asker. ask only forwards to it.
 */
#include "shared/ability/GetUnarmedAbilityQuery.h"

QueryType<std::shared_ptr<Ability>> const & GetUnarmedAbilityQuery::get()
{
	static QueryType<std::shared_ptr<Ability>> const s_type("GetUnarmedAbilityQuery");
	return s_type;
}

std::shared_ptr<Ability> GetUnarmedAbilityQuery::ask(EventContextOwner & object, std::shared_ptr<Ability> const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
