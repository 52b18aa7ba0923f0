/*
 * Supplies the apply variant of the deprecated closest-of-template action: its registered tag and
 * name, the verb for editor labels, and the plain effect tag it converts to.
 */
#include "shared/objectAction/ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction.h"

#include "shared/ability/objectAction/AddAbilityEffectObjectAction.h"

Tag const ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction::cms_tag = makeTag("ECTR");
char const * const ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction::cms_name = "ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction (deprecated)";

Tag ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction::getEffectActionTag() const
{
	// On writing, this action is replaced by the add-ability-effect action.
	return AddAbilityEffectObjectAction::cms_tag;
}

char const * ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction::getEffectVerb() const
{
	return "apply";
}
