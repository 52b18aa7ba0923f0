#include "shared/player/skill/SkillList.h"

#include "shared/player/skill/Skill.h"

namespace SkillListNamespace
{
	SkillList::Implementation * ms_skillList = nullptr;
}

SkillList::Implementation::~Implementation() = default;

void SkillList::install(Implementation * const implementation)
{
	SkillListNamespace::ms_skillList = implementation;
}

std::shared_ptr<Skill const> SkillList::fetch(CrcString const & fileName)
{
	return SkillListNamespace::ms_skillList ? SkillListNamespace::ms_skillList->fetch(fileName) : std::shared_ptr<Skill const>();
}
