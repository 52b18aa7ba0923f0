#ifndef INCLUDED_RemoveDamageMultiplierObjectAction_H
#define INCLUDED_RemoveDamageMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away a damage factor that "ADMO" added.
//
//   FORM "RDMO" > CHUNK "0000": float "Multiplier"
class RemoveDamageMultiplierObjectAction : public PairedMultiplierObjectAction<RemoveDamageMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
