/*
 * Gives the damage add action its tag "ADMO", its name and the C_notNegativeMultiplier check on
 * its factor.
 */
#include "shared/objectAction/AddDamageMultiplierObjectAction.h"

Tag const AddDamageMultiplierObjectAction::cms_tag = makeTag("ADMO");
char const * const AddDamageMultiplierObjectAction::cms_name = "AddDamageMultiplierObjectAction";

MultiplierObjectAction::Check AddDamageMultiplierObjectAction::getCheck() const
{
	return C_notNegativeMultiplier;
}
