/*
 * Fills in the multiplier base's hooks for the reroll factor: its value label, the shortest
 * description and the deprecated check.
 */
#include "shared/ability/objectAction/SetLootRerollChanceObjectAction.h"

Tag const SetLootRerollChanceObjectAction::cms_tag = makeTag("SLRC");
char const * const SetLootRerollChanceObjectAction::cms_name = "SetLootRerollChanceObjectAction";

char const * SetLootRerollChanceObjectAction::getValueName() const
{
	return "Reroll Chance";
}

bool SetLootRerollChanceObjectAction::describesShortest() const
{
	return true;
}

MultiplierObjectAction::Check SetLootRerollChanceObjectAction::getCheck() const
{
	return C_deprecated;
}
