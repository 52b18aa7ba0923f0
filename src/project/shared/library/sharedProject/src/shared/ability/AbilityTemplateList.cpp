#include "shared/ability/AbilityTemplateList.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/core/CrcString.h"

namespace AbilityTemplateListNamespace
{
	AbilityTemplateList::Implementation * ms_implementation = nullptr;
}

char const * const AbilityTemplateList::cms_defaultFileName = "ability/default.abt";

AbilityTemplateList::Implementation::~Implementation() = default;

void AbilityTemplateList::install(Implementation * const implementation)
{
	AbilityTemplateListNamespace::ms_implementation = implementation;
}

std::shared_ptr<AbilityTemplate const> AbilityTemplateList::fetch(CrcString const & name)
{
	if (!AbilityTemplateListNamespace::ms_implementation)
		return {};
	std::shared_ptr<AbilityTemplate const> abilityTemplate = AbilityTemplateListNamespace::ms_implementation->fetch(name);
	if (!abilityTemplate)
	{
		static CrcString const s_defaultName(cms_defaultFileName);
		abilityTemplate = AbilityTemplateListNamespace::ms_implementation->fetch(s_defaultName);
	}
	return abilityTemplate;
}
