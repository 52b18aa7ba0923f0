#ifndef INCLUDED_SkillEvents_H
#define INCLUDED_SkillEvents_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"

#include <memory>
#include <utility>
#include <vector>

class Skill;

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

// Fired on a character's object by its skill property after the server changed a rank or
// reset the ranks: the skill points now left to spend.
struct AvailableSkillPointsChangedEvent
{
	static EventType<int32> const & get();
	static void fire(EventContextOwner & object, int32 availablePoints);
};

// The queries a character's skill property answers, each with the asker's default for an
// object that nobody answers for.

// The skill points left to spend.
struct GetNumberOfSkillPointsQuery
{
	static QueryType<int32> const & get();
	static int32 ask(EventContextOwner & object, int32 defaultAnswer);
};

// The rank of the skill of that file name; 0 without an entry.
struct GetSkillRankQuery
{
	static QueryType<int32, CrcString const &> const & get();
	static int32 ask(EventContextOwner & object, CrcString const & skillName, int32 defaultAnswer);
};

// The skill in the slot of that index and its rank; {no skill, 0} for an empty slot, a skill
// without a rank entry or an index outside the slots.
struct GetSkillSlotQuery
{
	typedef std::pair<std::shared_ptr<Skill const>, int32> Answer;

	static QueryType<Answer, int32> const & get();
	static Answer ask(EventContextOwner & object, int32 slotIndex);
};

// The skills granted, in the order granted; none when nobody answers.
struct GetSkillsQuery
{
	typedef std::vector<std::shared_ptr<Skill const>> Skills;

	static QueryType<Skills const *> const & get();
	static Skills const & ask(EventContextOwner & object);
};

// The sum of the rank entries.
struct GetSpentSkillPointsQuery
{
	static QueryType<int32> const & get();
	static int32 ask(EventContextOwner & object, int32 defaultAnswer);
};

// Whether the skill's current rank may be held.
struct IsSkillUnlockedQuery
{
	static QueryType<bool, CrcString const &> const & get();
	static bool ask(EventContextOwner & object, CrcString const & skillName, bool defaultAnswer);
};

#endif
