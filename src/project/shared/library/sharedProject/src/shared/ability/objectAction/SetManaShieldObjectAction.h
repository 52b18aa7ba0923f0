#ifndef INCLUDED_SetManaShieldObjectAction_H
#define INCLUDED_SetManaShieldObjectAction_H

#include "shared/objectAction/BooleanObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Switches the object's mana shield on or off. The zone server does it; performing does
// nothing here.
//
//   FORM "SMSO" > CHUNK "0000": int8 "Enabled", true by default
class SetManaShieldObjectAction : public GameObjectAction<SetManaShieldObjectAction, BooleanObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	SetManaShieldObjectAction();

private:
	char const * getKey() const override;
};

#endif
