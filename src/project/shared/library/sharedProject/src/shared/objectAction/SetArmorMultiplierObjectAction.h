#ifndef INCLUDED_SetArmorMultiplierObjectAction_H
#define INCLUDED_SetArmorMultiplierObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/MultiplierObjectAction.h"

// Deprecated: sets the object's armor factor. Data that still holds it is warned of.
//
//   FORM "SAMO" > CHUNK "0000": float "Multiplier"
class SetArmorMultiplierObjectAction : public GameObjectAction<SetArmorMultiplierObjectAction, MultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
