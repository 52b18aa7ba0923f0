/*
 * Each event struct keeps its EventType in a function-local static created on the first get(). Its
 * fire forwards the arguments to that type with the given context owner.
 */
#include "shared/game/PlayerSessionEvents.h"

EventType<uint32> const & ObjectTookDamageEvent::get()
{
	static EventType<uint32> const s_type("ObjectTookDamageEvent");
	return s_type;
}

void ObjectTookDamageEvent::fire(EventContextOwner & owner, uint32 const targetId)
{
	get().fire(owner, targetId);
}

EventType<CrcString const &, uint8> const & SkillRankChangedEvent::get()
{
	static EventType<CrcString const &, uint8> const s_type("SkillRankChangedEvent");
	return s_type;
}

void SkillRankChangedEvent::fire(EventContextOwner & player, CrcString const & skillName, uint8 const rank)
{
	get().fire(player, skillName, rank);
}

EventType<bool &> const & RespecSkillsEvent::get()
{
	static EventType<bool &> const s_type("RespecSkillsEvent");
	return s_type;
}

// The bool goes by reference, so the caller reads any change subscribers made once fire returns.
void RespecSkillsEvent::fire(EventContextOwner & object, bool & changed)
{
	get().fire(object, changed);
}
