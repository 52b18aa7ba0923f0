/*
 * Fills in the multiplier base's hooks: the value label "Multiplier", the shortest description,
 * and the deprecated check.
 */
#include "shared/ability/objectAction/SetExperienceMultiplierObjectAction.h"

Tag const SetExperienceMultiplierObjectAction::cms_tag = makeTag("SEMO");
char const * const SetExperienceMultiplierObjectAction::cms_name = "SetExperienceMultiplierObjectAction";

char const * SetExperienceMultiplierObjectAction::getValueName() const
{
	return "Multiplier";
}

bool SetExperienceMultiplierObjectAction::describesShortest() const
{
	return true;
}

MultiplierObjectAction::Check SetExperienceMultiplierObjectAction::getCheck() const
{
	return C_deprecated;
}
