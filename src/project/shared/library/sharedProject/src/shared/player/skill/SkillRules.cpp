#include "shared/player/skill/SkillRules.h"

namespace SkillRulesNamespace
{
	SkillRules::Implementation * ms_skillRules = nullptr;
}

using namespace SkillRulesNamespace;

SkillRules::Implementation::~Implementation() = default;

void SkillRules::install(Implementation * const implementation)
{
	ms_skillRules = implementation;
}

SkillRules::Result SkillRules::checkSpendSkillPoint(Skills const & skills, Ranks & ranks, int32 const level, std::vector<uint32> const & flags, CrcString const & skillName)
{
	return ms_skillRules ? ms_skillRules->checkSpendSkillPoint(skills, ranks, level, flags, skillName) : SR_ok;
}

bool SkillRules::ranksMatchAutoskills(Ranks const & ranks, int32 const level, AdvancementTable const & table)
{
	return !ms_skillRules || ms_skillRules->ranksMatchAutoskills(ranks, level, table);
}
