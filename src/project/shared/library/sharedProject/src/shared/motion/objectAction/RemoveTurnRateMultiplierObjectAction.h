#ifndef INCLUDED_RemoveTurnRateMultiplierObjectAction_H
#define INCLUDED_RemoveTurnRateMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away a turn-rate factor that "ATRM" added.
//
//   FORM "RTRM" > CHUNK "0000": float "Multiplier"
class RemoveTurnRateMultiplierObjectAction : public PairedMultiplierObjectAction<RemoveTurnRateMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
