#include "shared/ui/SkillLookups.h"

#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"

#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"

namespace SkillLookupsNamespace
{
	// Whether the required skill names a file the skill list can read; the list would give
	// its default skill for any other name.
	bool hasRequiredSkill(Skill const & skill)
	{
		CrcString const & required = skill.getRequiredSkill();
		return !required.isEmpty() && FileSystem::exists(required);
	}
}

using namespace SkillLookupsNamespace;

std::shared_ptr<Skill const> SkillLookups::getSkillByIndex(Object & object, int32 const index)
{
	GetSkillsQuery::Skills const & skills = GetSkillsQuery::ask(object);
	if (index < 0 || static_cast<size_t>(index) >= skills.size())
		return nullptr;
	return skills[static_cast<size_t>(index)];
}

std::string SkillLookups::getRequiredSkillName(Object & object, int32 const index)
{
	std::shared_ptr<Skill const> const skill = getSkillByIndex(object, index);
	if (!skill || !hasRequiredSkill(*skill))
		return std::string();
	return SkillList::fetch(skill->getRequiredSkill())->getDisplayName();
}

int32 SkillLookups::getRequiredSkillRank(Object & object, int32 const index)
{
	std::shared_ptr<Skill const> const skill = getSkillByIndex(object, index);
	// Only whether the file is there: no skill is read for a rank.
	return skill && hasRequiredSkill(*skill) ? skill->getRequiredSkillRank() : 0;
}

int32 SkillLookups::getNextRankRequiredLevel(Object & object, int32 const index)
{
	std::shared_ptr<Skill const> const skill = getSkillByIndex(object, index);
	if (!skill)
		return 0;
	int32 const rank = GetSkillRankQuery::ask(object, skill->getName(), 0);
	if (rank < 0 || rank >= skill->getNumberOfRanks())
		return 0;
	return skill->getRanks()[static_cast<size_t>(rank) + 1].requiredCharacterLevel;
}
