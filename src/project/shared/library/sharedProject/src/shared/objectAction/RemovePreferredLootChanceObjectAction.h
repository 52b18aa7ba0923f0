#ifndef INCLUDED_RemovePreferredLootChanceObjectAction_H
#define INCLUDED_RemovePreferredLootChanceObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away a preferred loot chance that "APLC" added.
//
//   FORM "RPLC" > CHUNK "0000": float "Chance"
class RemovePreferredLootChanceObjectAction : public PairedMultiplierObjectAction<RemovePreferredLootChanceObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
	char const * getValueName() const override;
};

#endif
