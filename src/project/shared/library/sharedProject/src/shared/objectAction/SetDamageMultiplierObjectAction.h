#ifndef INCLUDED_SetDamageMultiplierObjectAction_H
#define INCLUDED_SetDamageMultiplierObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/MultiplierObjectAction.h"

// Deprecated: sets the object's damage factor. Data that still holds it is warned of.
//
//   FORM "SDMO" > CHUNK "0000": float "Multiplier"
class SetDamageMultiplierObjectAction : public GameObjectAction<SetDamageMultiplierObjectAction, MultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
