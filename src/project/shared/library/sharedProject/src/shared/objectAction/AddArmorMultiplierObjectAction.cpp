/*
 * Gives the armor add action its tag "AAMO", its name and the C_notNegativeMultiplier check on its
 * factor.
 */
#include "shared/objectAction/AddArmorMultiplierObjectAction.h"

Tag const AddArmorMultiplierObjectAction::cms_tag = makeTag("AAMO");
char const * const AddArmorMultiplierObjectAction::cms_name = "AddArmorMultiplierObjectAction";

MultiplierObjectAction::Check AddArmorMultiplierObjectAction::getCheck() const
{
	return C_notNegativeMultiplier;
}
