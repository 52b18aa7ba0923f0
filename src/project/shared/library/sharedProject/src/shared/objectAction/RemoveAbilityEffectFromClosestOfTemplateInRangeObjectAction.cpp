/*
 * Supplies the removing variant's two answers to the closest-of-template shape: the tag of
 * RemoveAbilityEffectObjectAction and the verb "Remove".
 */
#include "shared/objectAction/RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction.h"

#include "shared/ability/objectAction/RemoveAbilityEffectObjectAction.h"

Tag const RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction::cms_tag = makeTag("RCTR");
// The suffix is part of the registered name, so the factory and exit chain carry it too.
char const * const RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction::cms_name = "RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction (deprecated)";

Tag RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction::getEffectActionTag() const
{
	return RemoveAbilityEffectObjectAction::cms_tag;
}

char const * RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction::getEffectVerb() const
{
	return "Remove";
}
