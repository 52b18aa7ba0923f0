/*
 * Gives the preferred-loot-chance removal its RPLC tag and class name, picks the
 * not-negative-chance check and names its value Chance.
 */
#include "shared/objectAction/RemovePreferredLootChanceObjectAction.h"

Tag const RemovePreferredLootChanceObjectAction::cms_tag = makeTag("RPLC");
char const * const RemovePreferredLootChanceObjectAction::cms_name = "RemovePreferredLootChanceObjectAction";

MultiplierObjectAction::Check RemovePreferredLootChanceObjectAction::getCheck() const
{
	return C_notNegativeChance;
}

char const * RemovePreferredLootChanceObjectAction::getValueName() const
{
	return "Chance";
}
