#ifndef INCLUDED_HasAnimationStateModifierQuery_H
#define INCLUDED_HasAnimationStateModifierQuery_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// "HasAnimationStateModifierQuery" (modifier id), asked on an object: whether the modifier is
// active on it; the asker's default when nothing answers.
struct HasAnimationStateModifierQuery
{
	static QueryType<bool, uint32> const & get();
	static bool query(EventContextOwner & object, uint32 modifierId, bool defaultAnswer = false);
};

#endif
