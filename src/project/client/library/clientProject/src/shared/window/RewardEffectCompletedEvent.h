#ifndef INCLUDED_RewardEffectCompletedEvent_H
#define INCLUDED_RewardEffectCompletedEvent_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"

// "RewardEffectCompletedEvent" (reward kind: 0 gold, 1 experience), fired on the user
// interface's event context when the first icon of a reward's flight has landed.
struct RewardEffectCompletedEvent
{
	static EventType<int32> const & get();
	static void fire(int32 kind);
};

#endif
