/*
 * Registers and identifies the dataless "USEA" action: install hands the class to
 * AbilityActionFactory::installKind, the reader constructor passes cms_tag on to
 * DatalessAbilityAction, and getTag and getName return the static tag and the class name.
 */
#include "shared/ability/abilityAction/UseObjectAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

Tag const UseObjectAbilityAction::cms_tag = makeTag("USEA");
char const * const UseObjectAbilityAction::cms_className = "UseObjectAbilityAction";

void UseObjectAbilityAction::install()
{
	AbilityActionFactory::installKind<UseObjectAbilityAction>();
}

UseObjectAbilityAction::UseObjectAbilityAction() = default;

UseObjectAbilityAction::UseObjectAbilityAction(DataFileReadInterface & reader) :
	DatalessAbilityAction(cms_tag, reader)
{
}

Tag UseObjectAbilityAction::getTag() const
{
	return cms_tag;
}

char const * UseObjectAbilityAction::getName() const
{
	return cms_className;
}
