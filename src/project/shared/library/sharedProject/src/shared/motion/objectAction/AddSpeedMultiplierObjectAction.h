#ifndef INCLUDED_AddSpeedMultiplierObjectAction_H
#define INCLUDED_AddSpeedMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a factor to the object's speed; "RSMO" of the same factor takes it away again.
//
//   FORM "ASMO" > CHUNK "0000": float "Multiplier"
class AddSpeedMultiplierObjectAction : public PairedMultiplierObjectAction<AddSpeedMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
