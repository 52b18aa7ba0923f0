#ifndef INCLUDED_SkillEvents_H
#define INCLUDED_SkillEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

// Fired on a character's object for its skill property: the slot's index and the skill's
// file name, empty to clear the slot.
struct SetSkillSlotEvent
{
	static EventType<int32, CrcString const &> const & get();
	static void fire(EventContextOwner & object, int32 slotIndex, CrcString const & skillName);
};

// Fired on a character's object: grants the skill of that file name, unless it is held.
struct AddSkillEvent
{
	static EventType<CrcString const &> const & get();
	static void fire(EventContextOwner & object, CrcString const & skillName);
};

#endif
