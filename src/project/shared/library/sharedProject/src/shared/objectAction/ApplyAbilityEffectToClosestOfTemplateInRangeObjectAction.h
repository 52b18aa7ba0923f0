#ifndef INCLUDED_ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction_H
#define INCLUDED_ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction_H

#include "shared/objectAction/ClosestOfTemplateObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Deprecated: applies an ability effect on objects named the old way; written as the
// ability-effect action "AAEO" alone or inside a targeted action. Registered and
// named with " (deprecated)".
//
//   FORM "ECTR" > CHUNK "0001"
class ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction : public GameObjectAction<ApplyAbilityEffectToClosestOfTemplateInRangeObjectAction, ClosestOfTemplateObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

protected:
	Tag getEffectActionTag() const override;
	char const * getEffectVerb() const override;
};

#endif
