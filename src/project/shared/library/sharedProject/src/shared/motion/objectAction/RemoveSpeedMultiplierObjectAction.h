#ifndef INCLUDED_RemoveSpeedMultiplierObjectAction_H
#define INCLUDED_RemoveSpeedMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away a speed factor that "ASMO" added.
//
//   FORM "RSMO" > CHUNK "0000": float "Multiplier"
class RemoveSpeedMultiplierObjectAction : public PairedMultiplierObjectAction<RemoveSpeedMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
