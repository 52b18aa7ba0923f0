/*
 * Defines the SAMO tag and class name and picks the deprecated check for the armor factor action.
 */
#include "shared/objectAction/SetArmorMultiplierObjectAction.h"

Tag const SetArmorMultiplierObjectAction::cms_tag = makeTag("SAMO");
char const * const SetArmorMultiplierObjectAction::cms_name = "SetArmorMultiplierObjectAction";

MultiplierObjectAction::Check SetArmorMultiplierObjectAction::getCheck() const
{
	return C_deprecated;
}
