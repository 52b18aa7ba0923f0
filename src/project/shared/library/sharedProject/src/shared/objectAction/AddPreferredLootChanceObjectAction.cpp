/*
 * Gives the preferred-loot action its tag "APLC", its name and the C_notNegativeChance check, and
 * labels its value "Chance" in place of the default "Multiplier".
 */
#include "shared/objectAction/AddPreferredLootChanceObjectAction.h"

Tag const AddPreferredLootChanceObjectAction::cms_tag = makeTag("APLC");
char const * const AddPreferredLootChanceObjectAction::cms_name = "AddPreferredLootChanceObjectAction";

MultiplierObjectAction::Check AddPreferredLootChanceObjectAction::getCheck() const
{
	return C_notNegativeChance;
}

char const * AddPreferredLootChanceObjectAction::getValueName() const
{
	return "Chance";
}
