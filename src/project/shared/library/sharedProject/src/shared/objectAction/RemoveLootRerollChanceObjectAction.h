#ifndef INCLUDED_RemoveLootRerollChanceObjectAction_H
#define INCLUDED_RemoveLootRerollChanceObjectAction_H

#include "shared/objectAction/PairedMultiplierObjectAction.h"

// Takes away a loot reroll chance that "ALRC" added.
//
//   FORM "RLRC" > CHUNK "0000": float "Reroll Chance"
class RemoveLootRerollChanceObjectAction : public PairedMultiplierObjectAction<RemoveLootRerollChanceObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	Check getCheck() const override;
	char const * getValueName() const override;
};

#endif
