#include "shared/player/skill/Skill.h"

namespace SkillNamespace
{
	Skill::Implementation const * ms_implementation = nullptr;
}

Skill::Implementation::~Implementation() = default;

void Skill::install(Implementation const * const implementation)
{
	SkillNamespace::ms_implementation = implementation;
}

Skill::Skill(CrcString const & fileName) :
	m_fileName(fileName)
{
}

std::string Skill::getDisplayName() const
{
	return SkillNamespace::ms_implementation ? SkillNamespace::ms_implementation->getDisplayName(*this) : std::string();
}
