/*
 * Forwards equipped-item ability lookups to a single installed implementation held in a namespace
 * pointer. install replaces that pointer, and while none is installed the lookup returns false
 * without touching abilityTemplateName.
 */
#include "shared/core/EquippedItemAbility.h"

namespace EquippedItemAbilityNamespace
{
	EquippedItemAbility::Implementation * ms_implementation = nullptr;
}

using namespace EquippedItemAbilityNamespace;

EquippedItemAbility::Implementation::~Implementation() = default;

void EquippedItemAbility::install(Implementation * const implementation)
{
	ms_implementation = implementation;
}

bool EquippedItemAbility::findEquippedItemAbility(Object & object, CrcString const & slotName, CrcString & abilityTemplateName)
{
	return ms_implementation && ms_implementation->findEquippedItemAbility(object, slotName, abilityTemplateName);
}
