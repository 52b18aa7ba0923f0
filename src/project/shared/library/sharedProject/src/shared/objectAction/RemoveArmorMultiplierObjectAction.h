#ifndef INCLUDED_RemoveArmorMultiplierObjectAction_H
#define INCLUDED_RemoveArmorMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away an armor factor that "AAMO" added.
//
//   FORM "RAMO" > CHUNK "0000": float "Multiplier"
class RemoveArmorMultiplierObjectAction : public PairedMultiplierObjectAction<RemoveArmorMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
