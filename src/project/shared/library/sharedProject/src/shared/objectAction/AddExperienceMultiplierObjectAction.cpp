/*
 * Gives the experience add action its tag "AEMO", its name and the C_notNegativeMultiplier check
 * on its factor.
 */
#include "shared/objectAction/AddExperienceMultiplierObjectAction.h"

Tag const AddExperienceMultiplierObjectAction::cms_tag = makeTag("AEMO");
char const * const AddExperienceMultiplierObjectAction::cms_name = "AddExperienceMultiplierObjectAction";

MultiplierObjectAction::Check AddExperienceMultiplierObjectAction::getCheck() const
{
	return C_notNegativeMultiplier;
}
