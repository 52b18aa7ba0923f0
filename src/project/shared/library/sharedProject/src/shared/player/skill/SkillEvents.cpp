#include "shared/player/skill/SkillEvents.h"

EventType<int32, CrcString const &> const & SetSkillSlotEvent::get()
{
	static EventType<int32, CrcString const &> const s_type("SetSkillSlotEvent");
	return s_type;
}

void SetSkillSlotEvent::fire(EventContextOwner & object, int32 const slotIndex, CrcString const & skillName)
{
	get().fire(object, slotIndex, skillName);
}
