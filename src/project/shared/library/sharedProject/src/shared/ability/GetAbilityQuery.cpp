/*
 * Shares one function-local static QueryType among all askers and answerers. ask forwards to it
 * with the default ahead of the name, and askOnObject puts a null check in front.
 */
#include "shared/ability/GetAbilityQuery.h"

#include "shared/object/Object.h"

QueryType<std::shared_ptr<Ability>, CrcString const &> const & GetAbilityQuery::get()
{
	static QueryType<std::shared_ptr<Ability>, CrcString const &> const s_type("GetAbilityQuery");
	return s_type;
}

std::shared_ptr<Ability> GetAbilityQuery::ask(EventContextOwner & object, CrcString const & abilityName, std::shared_ptr<Ability> const & defaultAnswer)
{
	return get().ask(object, defaultAnswer, abilityName);
}

std::shared_ptr<Ability> GetAbilityQuery::askOnObject(std::shared_ptr<Object> const & object, CrcString const & abilityName, std::shared_ptr<Ability> const & defaultAnswer)
{
	// A null object has nothing to ask, so the default comes back unchanged.
	if (!object)
		return defaultAnswer;
	return ask(*object, abilityName, defaultAnswer);
}
