#ifndef INCLUDED_RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction_H
#define INCLUDED_RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction_H

#include "shared/objectAction/ClosestOfTemplateObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Deprecated: removes an ability effect on objects named the old way; written as the
// ability-effect action "RAEO" alone or inside a targeted action. Registered and
// named with " (deprecated)".
//
//   FORM "RCTR" > CHUNK "0001"
class RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction : public GameObjectAction<RemoveAbilityEffectFromClosestOfTemplateInRangeObjectAction, ClosestOfTemplateObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

protected:
	Tag getEffectActionTag() const override;
	char const * getEffectVerb() const override;
};

#endif
