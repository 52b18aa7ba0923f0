#ifndef INCLUDED_GetAbilityQuery_H
#define INCLUDED_GetAbilityQuery_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"

#include <memory>

class Ability;
class Object;

// "GetAbilityQuery": an object's run-time ability of a name, answered on the object by its
// ability property. Until something answers, the asker's default stands.
struct GetAbilityQuery
{
	static QueryType<std::shared_ptr<Ability>, CrcString const &> const & get();
	static std::shared_ptr<Ability> ask(EventContextOwner & object, CrcString const & abilityName, std::shared_ptr<Ability> const & defaultAnswer);
	// The same for an object that may be missing: a copy of the default without one.
	static std::shared_ptr<Ability> askOnObject(std::shared_ptr<Object> const & object, CrcString const & abilityName, std::shared_ptr<Ability> const & defaultAnswer);
};

#endif
