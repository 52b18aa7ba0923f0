/*
 * Defines the SSMO tag and class name, picks the deprecated check, and returns the value name in
 * lower case for the speed factor action.
 */
#include "shared/objectAction/SetSpeedMultiplierObjectAction.h"

Tag const SetSpeedMultiplierObjectAction::cms_tag = makeTag("SSMO");
char const * const SetSpeedMultiplierObjectAction::cms_name = "SetSpeedMultiplierObjectAction";

MultiplierObjectAction::Check SetSpeedMultiplierObjectAction::getCheck() const
{
	return C_deprecated;
}

char const * SetSpeedMultiplierObjectAction::getValueName() const
{
	return "multiplier";
}
