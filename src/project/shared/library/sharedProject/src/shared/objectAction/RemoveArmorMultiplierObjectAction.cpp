/*
 * Defines the armor removing kind's tag "RAMO" and name; its check lets 0 pass but warns below 0.
 */
#include "shared/objectAction/RemoveArmorMultiplierObjectAction.h"

Tag const RemoveArmorMultiplierObjectAction::cms_tag = makeTag("RAMO");
char const * const RemoveArmorMultiplierObjectAction::cms_name = "RemoveArmorMultiplierObjectAction";

MultiplierObjectAction::Check RemoveArmorMultiplierObjectAction::getCheck() const
{
	return C_notNegativeMultiplier;
}
