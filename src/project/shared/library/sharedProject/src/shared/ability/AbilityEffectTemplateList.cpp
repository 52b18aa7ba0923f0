#include "shared/ability/AbilityEffectTemplateList.h"

#include "shared/ability/AbilityEffectTemplate.h"

namespace AbilityEffectTemplateListNamespace
{
	AbilityEffectTemplateList::Implementation * ms_implementation = nullptr;
}

AbilityEffectTemplateList::Implementation::~Implementation() = default;

void AbilityEffectTemplateList::install(Implementation * const implementation)
{
	AbilityEffectTemplateListNamespace::ms_implementation = implementation;
}

std::shared_ptr<AbilityEffectTemplate const> AbilityEffectTemplateList::fetch(CrcString const & name)
{
	return AbilityEffectTemplateListNamespace::ms_implementation ? AbilityEffectTemplateListNamespace::ms_implementation->fetch(name) : nullptr;
}
