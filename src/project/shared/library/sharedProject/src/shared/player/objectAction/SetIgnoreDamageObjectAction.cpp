/*
 * Registers the ignore-damage action, whose boolean, kept under the key "IgnoreDamage" with the
 * base built from false, is passed on SetIgnoreDamageEvent to the object performing it.
 */
#include "shared/player/objectAction/SetIgnoreDamageObjectAction.h"

#include "shared/player/PlayerEvents.h"

#include "shared/object/Object.h"

Tag const SetIgnoreDamageObjectAction::cms_tag = makeTag("SIDO");
char const * const SetIgnoreDamageObjectAction::cms_name = "SetIgnoreDamageObjectAction";

SetIgnoreDamageObjectAction::SetIgnoreDamageObjectAction() :
	GameObjectAction(false)
{
}

void SetIgnoreDamageObjectAction::perform(Object & object) const
{
	SetIgnoreDamageEvent::fire(object, getValue());
}

char const * SetIgnoreDamageObjectAction::getKey() const
{
	return "IgnoreDamage";
}
