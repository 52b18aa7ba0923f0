/*
 * Defines the SDMO tag and class name and picks the deprecated check for the damage factor action.
 */
#include "shared/objectAction/SetDamageMultiplierObjectAction.h"

Tag const SetDamageMultiplierObjectAction::cms_tag = makeTag("SDMO");
char const * const SetDamageMultiplierObjectAction::cms_name = "SetDamageMultiplierObjectAction";

MultiplierObjectAction::Check SetDamageMultiplierObjectAction::getCheck() const
{
	return C_deprecated;
}
