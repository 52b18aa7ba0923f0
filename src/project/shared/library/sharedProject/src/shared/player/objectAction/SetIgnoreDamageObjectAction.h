#ifndef INCLUDED_SetIgnoreDamageObjectAction_H
#define INCLUDED_SetIgnoreDamageObjectAction_H

#include "shared/objectAction/BooleanObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Switches the ignoring of damage on or off: performing fires "SetIgnoreDamageEvent" with the
// switch on the object, whose player property takes it; without one nothing changes.
//
//   FORM "SIDO" > CHUNK "0000": int8 "IgnoreDamage"
class SetIgnoreDamageObjectAction : public GameObjectAction<SetIgnoreDamageObjectAction, BooleanObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	SetIgnoreDamageObjectAction();

	void perform(Object & object) const override;

private:
	char const * getKey() const override;
};

#endif
