/*
 * Registers and identifies the dataless "TAUN" action: install hands the class to
 * AbilityActionFactory::installKind, the reader constructor passes cms_tag to
 * DatalessAbilityAction, and getTag and getName return the static tag and class name.
 */
#include "shared/ability/abilityAction/TauntAbilityAction.h"

#include "shared/ability/abilityAction/AbilityActionFactory.h"

Tag const TauntAbilityAction::cms_tag = makeTag("TAUN");
char const * const TauntAbilityAction::cms_className = "TauntAbilityAction";

void TauntAbilityAction::install()
{
	AbilityActionFactory::installKind<TauntAbilityAction>();
}

TauntAbilityAction::TauntAbilityAction() = default;

TauntAbilityAction::TauntAbilityAction(DataFileReadInterface & reader) :
	DatalessAbilityAction(cms_tag, reader)
{
}

Tag TauntAbilityAction::getTag() const
{
	return cms_tag;
}

char const * TauntAbilityAction::getName() const
{
	return cms_className;
}
