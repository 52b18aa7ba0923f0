#ifndef INCLUDED_SetSpeedMultiplierObjectAction_H
#define INCLUDED_SetSpeedMultiplierObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/MultiplierObjectAction.h"

// Deprecated: sets the object's speed factor. Data that still holds it is warned of; its
// value name alone is written in lower case.
//
//   FORM "SSMO" > CHUNK "0000": float "multiplier"
class SetSpeedMultiplierObjectAction : public GameObjectAction<SetSpeedMultiplierObjectAction, MultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
	char const * getValueName() const override;
};

#endif
