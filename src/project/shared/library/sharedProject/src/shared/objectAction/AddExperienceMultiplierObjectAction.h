#ifndef INCLUDED_AddExperienceMultiplierObjectAction_H
#define INCLUDED_AddExperienceMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a factor to the experience the object earns; "REMO" of the same factor takes it away again.
//
//   FORM "AEMO" > CHUNK "0000": float "Multiplier"
class AddExperienceMultiplierObjectAction : public PairedMultiplierObjectAction<AddExperienceMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
