/*
 * Stateless checks of skill ranks against the level, the character flags and prerequisite skills,
 * plus a comparison of ranks with the advancement table's automatic skills. checkSpendSkillPoint
 * finds the granted skill and passes its next rank to checkRank.
 */
#include "shared/player/skill/SkillRules.h"

#include "shared/advancement/AdvancementTable.h"
#include "shared/player/CharacterFlagList.h"
#include "shared/player/skill/Skill.h"

#include <algorithm>
#include <limits>

SkillRules::Result SkillRules::checkRank(Ranks const & ranks, int32 const level, CharacterFlagList const & flags, Skill const & skill, int32 const rank)
{
	// This test runs first so the rank index below stays within the skill's ranks; e.g. a skill of
	// 3 ranks asked about rank 4 returns SR_maximumRank.
	if (rank > skill.getNumberOfRanks())
		return SR_maximumRank;
	// Ranks below 0 come from nowhere but a caller's mistake: they test the placeholder.
	std::vector<Skill::Rank> const & skillRanks = skill.getRanks();
	if (skillRanks[static_cast<size_t>(std::max(0, rank))].requiredCharacterLevel > level)
		return SR_characterLevel;
	CrcString const & flag = skill.getRequiredCharacterFlag();
	if (!flag.isEmpty() && !flags.contains(flag.getCrc()))
		return SR_characterFlag;
	CrcString const & required = skill.getRequiredSkill();
	if (required.isEmpty())
		return SR_ok;
	Ranks::const_iterator const entry = ranks.find(required);
	if (entry == ranks.end() || entry->second < skill.getRequiredSkillRank())
		return SR_requiredSkill;
	return SR_ok;
}

SkillRules::Result SkillRules::checkSpendSkillPoint(Skills const & skills, Ranks & ranks, int32 const level, CharacterFlagList const & flags, CrcString const & skillName)
{
	Skills::const_iterator const skill = std::find_if(skills.begin(), skills.end(), [&skillName](std::shared_ptr<Skill const> const & granted) { return granted && granted->getName() == skillName; });
	if (skill == skills.end())
		return SR_notGranted;
	// operator[] inserts a 0 entry for a skill without one, and that entry stays in the caller's
	// map; e.g. a missing entry checks rank 1, and an entry of 2 checks rank 3.
	int32 const entry = ranks[skillName];
	// An entry at the top of the range has no next rank.
	if (entry == std::numeric_limits<int32>::max())
		return SR_maximumRank;
	return checkRank(ranks, level, flags, **skill, entry + 1);
}

bool SkillRules::ranksMatchAutoskills(Ranks const & ranks, int32 const level, AdvancementTable const & table)
{
	Ranks left = ranks;
	for (AdvancementTable::SkillCounts::value_type const & granted : table.getAutomaticSkillCounts(level))
		left[granted.first] -= granted.second;
	return std::all_of(left.begin(), left.end(), [](Ranks::value_type const & entry) { return entry.second == 0; });
}
