#ifndef INCLUDED_GetUnarmedAbilityQuery_H
#define INCLUDED_GetUnarmedAbilityQuery_H

#include "shared/event/Event.h"

#include <memory>

class Ability;

// "GetUnarmedAbilityQuery": the ability an object attacks with when it holds nothing in its
// main hand, answered on the object by its ability property. Until something answers, the
// asker's default stands.
struct GetUnarmedAbilityQuery
{
	static QueryType<std::shared_ptr<Ability>> const & get();
	static std::shared_ptr<Ability> ask(EventContextOwner & object, std::shared_ptr<Ability> const & defaultAnswer);
};

#endif
