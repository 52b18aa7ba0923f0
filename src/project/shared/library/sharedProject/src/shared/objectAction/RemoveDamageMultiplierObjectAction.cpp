/*
 * Defines the damage removing kind's tag "RDMO" and name; its check lets 0 pass but warns below 0.
 */
#include "shared/objectAction/RemoveDamageMultiplierObjectAction.h"

Tag const RemoveDamageMultiplierObjectAction::cms_tag = makeTag("RDMO");
char const * const RemoveDamageMultiplierObjectAction::cms_name = "RemoveDamageMultiplierObjectAction";

MultiplierObjectAction::Check RemoveDamageMultiplierObjectAction::getCheck() const
{
	return C_notNegativeMultiplier;
}
