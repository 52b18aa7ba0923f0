#ifndef INCLUDED_BarkAndAiLevelEvents_H
#define INCLUDED_BarkAndAiLevelEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

// Events that only the client's own parts hear: the heads-up display shows barks fired on the
// session model, and the client AI properties keep the level fired on a creature.

// The bark's file name (extension "brk").
struct BarkEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & session, CrcString const & barkName);
};

// The AI level and the value the properties take as current and maximum health.
struct UpdateAiLevelEvent
{
	static EventType<uint32, float> const & get();
	static void fire(EventContextOwner & object, uint32 level, float value);
};

#endif
