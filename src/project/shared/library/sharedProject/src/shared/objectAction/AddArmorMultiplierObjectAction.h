#ifndef INCLUDED_AddArmorMultiplierObjectAction_H
#define INCLUDED_AddArmorMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a factor to the object's armor; "RAMO" of the same factor takes it away again.
//
//   FORM "AAMO" > CHUNK "0000": float "Multiplier"
class AddArmorMultiplierObjectAction : public PairedMultiplierObjectAction<AddArmorMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
