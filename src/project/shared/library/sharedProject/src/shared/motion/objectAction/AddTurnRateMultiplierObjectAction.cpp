/*
 * Gives the turn-rate add action its tag "ATRM", its name and the C_aboveZero check on its
 * multiplier.
 */
#include "shared/motion/objectAction/AddTurnRateMultiplierObjectAction.h"

Tag const AddTurnRateMultiplierObjectAction::cms_tag = makeTag("ATRM");
char const * const AddTurnRateMultiplierObjectAction::cms_name = "AddTurnRateMultiplierObjectAction";

MultiplierObjectAction::Check AddTurnRateMultiplierObjectAction::getCheck() const
{
	return C_aboveZero;
}
