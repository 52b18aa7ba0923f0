#ifndef INCLUDED_HasAnimationStateModifierQuery_H
#define INCLUDED_HasAnimationStateModifierQuery_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// "HasAnimationStateModifierQuery" (modifier id), asked on an object: whether the modifier is
// active on it; the asker's default when nothing answers.
struct HasAnimationStateModifierQuery
{
	// Inline: guarded state appearances ask it of their owners every frame.
	static QueryType<bool, uint32> const & get()
	{
		static QueryType<bool, uint32> const query("HasAnimationStateModifierQuery");
		return query;
	}
	static bool query(EventContextOwner & object, uint32 modifierId, bool defaultAnswer = false);
};

#endif
