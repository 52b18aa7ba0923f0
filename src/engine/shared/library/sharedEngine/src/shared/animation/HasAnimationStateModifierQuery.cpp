/*
 * Asks the object through one shared query, passing the default before the id.
 */
#include "shared/animation/HasAnimationStateModifierQuery.h"

bool HasAnimationStateModifierQuery::query(EventContextOwner & object, uint32 const modifierId, bool const defaultAnswer)
{
	return get().ask(object, defaultAnswer, modifierId);
}
