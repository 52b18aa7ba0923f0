/*
 * Defines the experience removing kind's tag "REMO" and name; its check lets 0 pass but warns
 * below 0.
 */
#include "shared/objectAction/RemoveExperienceMultiplierObjectAction.h"

Tag const RemoveExperienceMultiplierObjectAction::cms_tag = makeTag("REMO");
char const * const RemoveExperienceMultiplierObjectAction::cms_name = "RemoveExperienceMultiplierObjectAction";

MultiplierObjectAction::Check RemoveExperienceMultiplierObjectAction::getCheck() const
{
	return C_notNegativeMultiplier;
}
