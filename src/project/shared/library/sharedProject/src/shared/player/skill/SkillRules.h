#ifndef INCLUDED_SkillRules_H
#define INCLUDED_SkillRules_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <vector>

class AdvancementTable;
class Skill;

// Whether a skill's rank may be held or a point spent on it. The skill property installs
// its implementation here; until then every point may be spent and every rank map matches.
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

	class Implementation
	{
	public:
		virtual ~Implementation();
		// Flags: the character's flags, as a sorted list of CRCs.
		virtual Result checkSpendSkillPoint(Skills const & skills, Ranks & ranks, int32 level, std::vector<uint32> const & flags, CrcString const & skillName) = 0;
		virtual bool ranksMatchAutoskills(Ranks const & ranks, int32 level, AdvancementTable const & table) = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation * implementation);

	// SR_ok without an implementation.
	static Result checkSpendSkillPoint(Skills const & skills, Ranks & ranks, int32 level, std::vector<uint32> const & flags, CrcString const & skillName);
	// True without an implementation.
	static bool ranksMatchAutoskills(Ranks const & ranks, int32 level, AdvancementTable const & table);
};

#endif
