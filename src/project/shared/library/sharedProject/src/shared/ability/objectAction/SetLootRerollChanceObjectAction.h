#ifndef INCLUDED_SetLootRerollChanceObjectAction_H
#define INCLUDED_SetLootRerollChanceObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/MultiplierObjectAction.h"

// Deprecated: sets the object's loot-reroll factor. Data that still holds it is warned of; the
// description prints the value as "%g".
//
//   FORM "SLRC" > CHUNK "0000": float "Reroll Chance", 1 by default
class SetLootRerollChanceObjectAction : public GameObjectAction<SetLootRerollChanceObjectAction, MultiplierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

private:
	char const * getValueName() const override;
	bool describesShortest() const override;
	Check getCheck() const override;
};

#endif
