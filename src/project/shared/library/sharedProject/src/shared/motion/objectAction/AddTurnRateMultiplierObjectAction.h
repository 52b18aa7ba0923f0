#ifndef INCLUDED_AddTurnRateMultiplierObjectAction_H
#define INCLUDED_AddTurnRateMultiplierObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a factor to the object's turn rate; "RTRM" of the same factor takes it away again.
//
//   FORM "ATRM" > CHUNK "0000": float "Multiplier"
class AddTurnRateMultiplierObjectAction : public PairedMultiplierObjectAction<AddTurnRateMultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
};

#endif
