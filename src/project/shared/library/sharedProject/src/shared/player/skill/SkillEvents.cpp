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

EventType<CrcString const &> const & AddSkillEvent::get()
{
	static EventType<CrcString const &> const s_type("AddSkillEvent");
	return s_type;
}

void AddSkillEvent::fire(EventContextOwner & object, CrcString const & skillName)
{
	get().fire(object, skillName);
}
