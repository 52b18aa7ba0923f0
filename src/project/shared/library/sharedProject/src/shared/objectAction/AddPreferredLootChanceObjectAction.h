#ifndef INCLUDED_AddPreferredLootChanceObjectAction_H
#define INCLUDED_AddPreferredLootChanceObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a chance of preferred loot; "RPLC" of the same chance takes it away again.
//
//   FORM "APLC" > CHUNK "0000": float "Chance"
class AddPreferredLootChanceObjectAction : public PairedMultiplierObjectAction<AddPreferredLootChanceObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
	char const * getValueName() const override;
};

#endif
