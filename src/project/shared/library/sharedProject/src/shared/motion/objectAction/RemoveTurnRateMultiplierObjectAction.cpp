/*
 * Gives the turn-rate remove action its tag "RTRM", its name and the same C_aboveZero check that
 * "ATRM" uses.
 */
#include "shared/motion/objectAction/RemoveTurnRateMultiplierObjectAction.h"

Tag const RemoveTurnRateMultiplierObjectAction::cms_tag = makeTag("RTRM");
char const * const RemoveTurnRateMultiplierObjectAction::cms_name = "RemoveTurnRateMultiplierObjectAction";

MultiplierObjectAction::Check RemoveTurnRateMultiplierObjectAction::getCheck() const
{
	return C_aboveZero;
}
