#ifndef INCLUDED_AddLootRerollChanceObjectAction_H
#define INCLUDED_AddLootRerollChanceObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Adds a chance of rerolling loot; "RLRC" of the same chance takes it away again.
//
//   FORM "ALRC" > CHUNK "0000": float "Reroll Chance"
class AddLootRerollChanceObjectAction : public PairedMultiplierObjectAction<AddLootRerollChanceObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
	char const * getValueName() const override;
};

#endif
