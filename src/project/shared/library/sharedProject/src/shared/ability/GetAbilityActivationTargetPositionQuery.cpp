/*
 * Wraps one named QueryType that is built on first use as a function-local static and shared by
 * every asker and answerer. ask passes the default ahead of the ability name.
 */
#include "shared/ability/GetAbilityActivationTargetPositionQuery.h"

QueryType<Vector, CrcString const &> const & GetAbilityActivationTargetPositionQuery::get()
{
	static QueryType<Vector, CrcString const &> const s_type("GetAbilityActivationTargetPositionQuery");
	return s_type;
}

Vector GetAbilityActivationTargetPositionQuery::ask(EventContextOwner & object, CrcString const & abilityName, Vector const & defaultAnswer)
{
	return get().ask(object, defaultAnswer, abilityName);
}
