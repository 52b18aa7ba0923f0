/*
 * Gives the mana shield switch its tag, name and value key.
 */
#include "shared/ability/objectAction/SetManaShieldObjectAction.h"

Tag const SetManaShieldObjectAction::cms_tag = makeTag("SMSO");
char const * const SetManaShieldObjectAction::cms_name = "SetManaShieldObjectAction";

// Passes true, so a new action enables the shield.
SetManaShieldObjectAction::SetManaShieldObjectAction() :
	GameObjectAction(true)
{
}

char const * SetManaShieldObjectAction::getKey() const
{
	return "Enabled";
}
