#ifndef INCLUDED_GetChargingAbilityQuery_H
#define INCLUDED_GetChargingAbilityQuery_H

#include "shared/event/Event.h"

#include <memory>

class Ability;

// "GetChargingAbilityQuery": the ability the object is charging, answered on the object by its
// ability property; empty when none.
struct GetChargingAbilityQuery
{
	static QueryType<std::shared_ptr<Ability>> const & get();
	static std::shared_ptr<Ability> ask(EventContextOwner & object, std::shared_ptr<Ability> const & defaultAnswer);
};

#endif
