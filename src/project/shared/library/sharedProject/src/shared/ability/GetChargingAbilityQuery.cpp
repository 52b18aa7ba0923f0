/*
 * Keeps one lazily built QueryType for the charging ability. ask only forwards the object and the
 * default to it.
 */
#include "shared/ability/GetChargingAbilityQuery.h"

#include "shared/ability/Ability.h"

QueryType<std::shared_ptr<Ability>> const & GetChargingAbilityQuery::get()
{
	static QueryType<std::shared_ptr<Ability>> const s_type("GetChargingAbilityQuery");
	return s_type;
}

std::shared_ptr<Ability> GetChargingAbilityQuery::ask(EventContextOwner & object, std::shared_ptr<Ability> const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
