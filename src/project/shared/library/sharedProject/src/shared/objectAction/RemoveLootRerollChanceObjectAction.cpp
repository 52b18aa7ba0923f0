/*
 * Defines the reroll chance removing kind: tag "RLRC", the value name "Reroll Chance", and a
 * chance check that warns below 0 and also gives the short %g description.
 */
#include "shared/objectAction/RemoveLootRerollChanceObjectAction.h"

Tag const RemoveLootRerollChanceObjectAction::cms_tag = makeTag("RLRC");
char const * const RemoveLootRerollChanceObjectAction::cms_name = "RemoveLootRerollChanceObjectAction";

MultiplierObjectAction::Check RemoveLootRerollChanceObjectAction::getCheck() const
{
	return C_notNegativeChance;
}

char const * RemoveLootRerollChanceObjectAction::getValueName() const
{
	return "Reroll Chance";
}
