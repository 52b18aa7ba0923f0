/*
 * Gives the speed remove action its tag "RSMO", its name and the same C_aboveZero check that
 * "ASMO" uses.
 */
#include "shared/motion/objectAction/RemoveSpeedMultiplierObjectAction.h"

Tag const RemoveSpeedMultiplierObjectAction::cms_tag = makeTag("RSMO");
char const * const RemoveSpeedMultiplierObjectAction::cms_name = "RemoveSpeedMultiplierObjectAction";

MultiplierObjectAction::Check RemoveSpeedMultiplierObjectAction::getCheck() const
{
	return C_aboveZero;
}
