/*
 * Checks one category name through the ability effect interface, and describes and validates it
 * against the category table. It gives the name base the key and the choices that make the editor
 * entry a selection among the table's categories.
 */
#include "shared/ability/objectPrerequisite/HasAbilityEffectCategoryObjectPrerequisite.h"

#include "shared/ability/AbilityEffectCategoryTable.h"
#include "shared/ability/AbilityEffectInterface.h"

Tag const HasAbilityEffectCategoryObjectPrerequisite::cms_tag = makeTag("HACO");
char const * const HasAbilityEffectCategoryObjectPrerequisite::cms_name = "HasAbilityEffectCategoryObjectPrerequisite";

bool HasAbilityEffectCategoryObjectPrerequisite::isSatisfied(Object const & object) const
{
	// The empty test comes first, so an unset category never reaches the interface.
	return !getNameValue().isEmpty() && AbilityEffectInterface::hasAbilityEffectCategory(asked(object), getNameValue());
}

std::string HasAbilityEffectCategoryObjectPrerequisite::describe() const
{
	return std::string(cms_name) + " " + (getNameValue().isEmpty() ? "-none-" : getNameValue().getString());
}

void HasAbilityEffectCategoryObjectPrerequisite::validate(CrcString const & ownerName, void *) const
{
	AbilityEffectCategoryTable::validate(getNameValue(), ownerName);
}

char const * HasAbilityEffectCategoryObjectPrerequisite::getKey() const
{
	return "abilityEffectCategory";
}

std::vector<CrcString> HasAbilityEffectCategoryObjectPrerequisite::getChoices() const
{
	return AbilityEffectCategoryTable::getCategories();
}
