/*
 * Gives the speed add action its tag "ASMO", its name and the C_aboveZero check on its multiplier.
 */
#include "shared/motion/objectAction/AddSpeedMultiplierObjectAction.h"

Tag const AddSpeedMultiplierObjectAction::cms_tag = makeTag("ASMO");
char const * const AddSpeedMultiplierObjectAction::cms_name = "AddSpeedMultiplierObjectAction";

MultiplierObjectAction::Check AddSpeedMultiplierObjectAction::getCheck() const
{
	return C_aboveZero;
}
