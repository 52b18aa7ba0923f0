/*
 * Gives the loot-reroll action its tag "ALRC", its name and the C_notNegativeChance check, and
 * labels its value "Reroll Chance" in place of "Multiplier".
 */
#include "shared/objectAction/AddLootRerollChanceObjectAction.h"

Tag const AddLootRerollChanceObjectAction::cms_tag = makeTag("ALRC");
char const * const AddLootRerollChanceObjectAction::cms_name = "AddLootRerollChanceObjectAction";

MultiplierObjectAction::Check AddLootRerollChanceObjectAction::getCheck() const
{
	return C_notNegativeChance;
}

char const * AddLootRerollChanceObjectAction::getValueName() const
{
	return "Reroll Chance";
}
