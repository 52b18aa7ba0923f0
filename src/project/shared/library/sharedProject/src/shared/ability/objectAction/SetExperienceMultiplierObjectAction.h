#ifndef INCLUDED_SetExperienceMultiplierObjectAction_H
#define INCLUDED_SetExperienceMultiplierObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/MultiplierObjectAction.h"

// Deprecated: sets the object's experience factor. Data that still holds it is warned of; the
// description prints the value as "%g".
//
//   FORM "SEMO" > CHUNK "0000": float "Multiplier", 1 by default
class SetExperienceMultiplierObjectAction : public GameObjectAction<SetExperienceMultiplierObjectAction, MultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	char const * getValueName() const override;
	bool describesShortest() const override;
	Check getCheck() const override;
};

#endif
