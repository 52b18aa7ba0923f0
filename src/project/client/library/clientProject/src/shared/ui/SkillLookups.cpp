#include "shared/ui/SkillLookups.h"

#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"

#include "shared/file/FileSystem.h"
#include "shared/object/Object.h"

namespace SkillLookupsNamespace
{
	// The required skill when it names a file the skill list can read; the list would give
	// its default skill for any other name.
	std::shared_ptr<Skill const> getRequiredSkill(Skill const & skill)
	{
		CrcString const & required = skill.getRequiredSkill();
		if (required.isEmpty() || !FileSystem::exists(required))
			return nullptr;
		return SkillList::fetch(required);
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
	std::shared_ptr<Skill const> const required = skill ? getRequiredSkill(*skill) : nullptr;
	return required ? required->getDisplayName() : std::string();
}

int32 SkillLookups::getRequiredSkillRank(Object & object, int32 const index)
{
	std::shared_ptr<Skill const> const skill = getSkillByIndex(object, index);
	return skill && getRequiredSkill(*skill) ? skill->getRequiredSkillRank() : 0;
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
