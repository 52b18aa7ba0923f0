#ifndef INCLUDED_SkillRules_H
#define INCLUDED_SkillRules_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <vector>

class AdvancementTable;
class CharacterFlagList;
class Skill;

// Whether a skill's rank may be held or a point spent on it: the skill property's unlock test
// and the advancement table's check of its automatic skills.
class SkillRules
{
public:
	enum Result
	{
		SR_ok,
		SR_maximumRank,
		SR_requiredSkill,
		SR_characterLevel,
		SR_notGranted,
		SR_characterFlag
	};

	// The skills granted, in the order granted.
	typedef std::vector<std::shared_ptr<Skill const>> Skills;
	// A rank per skill file name.
	typedef std::map<CrcString, int32> Ranks;

	// The first refusal of: a rank above the skill's ranks, the rank's character level above
	// the level, the skill's flag missing from the flags, the required skill without an entry
	// or below its rank.
	static Result checkRank(Ranks const & ranks, int32 level, CharacterFlagList const & flags, Skill const & skill, int32 rank);
	// SR_notGranted when no skill of the skills has that name; otherwise the check of the
	// next rank, where a missing entry is made with 0.
	static Result checkSpendSkillPoint(Skills const & skills, Ranks & ranks, int32 level, CharacterFlagList const & flags, CrcString const & skillName);
	// Whether the ranks are exactly the automatic skills of levels 1 to the level (at most
	// the table's records).
	static bool ranksMatchAutoskills(Ranks const & ranks, int32 level, AdvancementTable const & table);
};

#endif
