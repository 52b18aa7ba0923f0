#ifndef INCLUDED_GetAbilityTargetQuery_H
#define INCLUDED_GetAbilityTargetQuery_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// "GetAbilityTargetQuery": the network id of the object the object's abilities aim at (0 for
// none), answered on the object by its ability property.
struct GetAbilityTargetQuery
{
	static QueryType<uint32> const & get();
	static uint32 ask(EventContextOwner & object, uint32 const & defaultAnswer);
};

#endif
