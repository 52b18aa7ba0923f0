/*
 * Wraps one shared QueryType whose answer is a vector of abilities, built on the first call. ask
 * forwards the default and returns the answer by value.
 */
#include "shared/ability/GetActivatingAbilitiesQuery.h"

#include "shared/ability/Ability.h"

QueryType<std::vector<std::shared_ptr<Ability>>> const & GetActivatingAbilitiesQuery::get()
{
	static QueryType<std::vector<std::shared_ptr<Ability>>> const s_type("GetActivatingAbilitiesQuery");
	return s_type;
}

std::vector<std::shared_ptr<Ability>> GetActivatingAbilitiesQuery::ask(EventContextOwner & object, std::vector<std::shared_ptr<Ability>> const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
