#ifndef INCLUDED_AddDamageMultiplierObjectAction_H
#define INCLUDED_AddDamageMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a factor to the damage the object deals; "RDMO" of the same factor takes it away again.
//
//   FORM "ADMO" > CHUNK "0000": float "Multiplier"
class AddDamageMultiplierObjectAction : public PairedMultiplierObjectAction<AddDamageMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
