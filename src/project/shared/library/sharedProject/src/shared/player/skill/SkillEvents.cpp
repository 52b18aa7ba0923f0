/*
 * Defines each skill event and query type as a function-local static under its name, and wraps
 * firing and asking so that callers pass only the object and the arguments. Every ask hands its
 * default answer to the type's ask ahead of the query's own arguments. GetSkillSlotQuery defaults
 * to no skill at rank 0, and GetSkillsQuery turns a null answer into a shared empty list.
 */
#include "shared/player/skill/SkillEvents.h"

EventType<int32, CrcString const &> const & SetSkillSlotEvent::get()
{
	// A function-local static is built on the first call, so the type exists before any fire or
	// ask uses it, whatever the order of static initialisation.
	static EventType<int32, CrcString const &> const s_type("SetSkillSlotEvent");
	return s_type;
}

void SetSkillSlotEvent::fire(EventContextOwner & object, int32 const slotIndex, CrcString const & skillName)
{
	get().fire(object, slotIndex, skillName);
}

EventType<int32> const & AvailableSkillPointsChangedEvent::get()
{
	static EventType<int32> const s_type("AvailableSkillPointsChangedEvent");
	return s_type;
}

void AvailableSkillPointsChangedEvent::fire(EventContextOwner & object, int32 const availablePoints)
{
	get().fire(object, availablePoints);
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

QueryType<int32> const & GetNumberOfSkillPointsQuery::get()
{
	static QueryType<int32> const s_type("GetNumberOfSkillPointsQuery");
	return s_type;
}

int32 GetNumberOfSkillPointsQuery::ask(EventContextOwner & object, int32 const defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}

QueryType<int32, CrcString const &> const & GetSkillRankQuery::get()
{
	static QueryType<int32, CrcString const &> const s_type("GetSkillRankQuery");
	return s_type;
}

int32 GetSkillRankQuery::ask(EventContextOwner & object, CrcString const & skillName, int32 const defaultAnswer)
{
	// The default goes before the skill name, matching the argument order of the type's ask.
	return get().ask(object, defaultAnswer, skillName);
}

QueryType<GetSkillSlotQuery::Answer, int32> const & GetSkillSlotQuery::get()
{
	static QueryType<Answer, int32> const s_type("GetSkillSlotQuery");
	return s_type;
}

GetSkillSlotQuery::Answer GetSkillSlotQuery::ask(EventContextOwner & object, int32 const slotIndex)
{
	// The caller gives no default here: an unanswered slot yields a null skill at rank 0.
	return get().ask(object, Answer(nullptr, 0), slotIndex);
}

QueryType<GetSkillsQuery::Skills const *> const & GetSkillsQuery::get()
{
	static QueryType<Skills const *> const s_type("GetSkillsQuery");
	return s_type;
}

GetSkillsQuery::Skills const & GetSkillsQuery::ask(EventContextOwner & object)
{
	// A static empty list lets the function return a reference even when nobody answers; a
	// non-null answer is returned as the list it points to.
	static Skills const s_none;
	Skills const * const skills = get().ask(object, nullptr);
	return skills ? *skills : s_none;
}

QueryType<int32> const & GetSpentSkillPointsQuery::get()
{
	static QueryType<int32> const s_type("GetSpentSkillPointsQuery");
	return s_type;
}

int32 GetSpentSkillPointsQuery::ask(EventContextOwner & object, int32 const defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}

QueryType<bool, CrcString const &> const & IsSkillUnlockedQuery::get()
{
	static QueryType<bool, CrcString const &> const s_type("IsSkillUnlockedQuery");
	return s_type;
}

bool IsSkillUnlockedQuery::ask(EventContextOwner & object, CrcString const & skillName, bool const defaultAnswer)
{
	return get().ask(object, defaultAnswer, skillName);
}
