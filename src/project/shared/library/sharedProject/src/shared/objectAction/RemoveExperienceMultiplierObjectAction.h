#ifndef INCLUDED_RemoveExperienceMultiplierObjectAction_H
#define INCLUDED_RemoveExperienceMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away an experience factor that "AEMO" added.
//
//   FORM "REMO" > CHUNK "0000": float "Multiplier"
class RemoveExperienceMultiplierObjectAction : public PairedMultiplierObjectAction<RemoveExperienceMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
