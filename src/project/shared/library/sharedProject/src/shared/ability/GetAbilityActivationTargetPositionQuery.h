#ifndef INCLUDED_GetAbilityActivationTargetPositionQuery_H
#define INCLUDED_GetAbilityActivationTargetPositionQuery_H

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/math/Vector.h"

// "GetAbilityActivationTargetPositionQuery": where the named ability's activation aims,
// answered on the object by its ability property; the zero vector for an ability it lacks.
struct GetAbilityActivationTargetPositionQuery
{
	static QueryType<Vector, CrcString const &> const & get();
	static Vector ask(EventContextOwner & object, CrcString const & abilityName, Vector const & defaultAnswer);
};

#endif
