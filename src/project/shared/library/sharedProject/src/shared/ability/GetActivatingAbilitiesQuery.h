#ifndef INCLUDED_GetActivatingAbilitiesQuery_H
#define INCLUDED_GetActivatingAbilitiesQuery_H

#include "shared/event/Event.h"

#include <memory>
#include <vector>

class Ability;

// "GetActivatingAbilitiesQuery": every ability of the object whose activation runs, in the
// ability property's order.
struct GetActivatingAbilitiesQuery
{
	static QueryType<std::vector<std::shared_ptr<Ability>>> const & get();
	static std::vector<std::shared_ptr<Ability>> ask(EventContextOwner & object, std::vector<std::shared_ptr<Ability>> const & defaultAnswer);
};

#endif
