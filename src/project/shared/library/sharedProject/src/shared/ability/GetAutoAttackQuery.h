#ifndef INCLUDED_GetAutoAttackQuery_H
#define INCLUDED_GetAutoAttackQuery_H

#include "shared/event/Event.h"

// "GetAutoAttackQuery": whether the object's auto attack is on, answered on the object by its
// ability property; an object without one leaves the asker's default.
struct GetAutoAttackQuery
{
	static QueryType<bool> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer);
};

#endif
